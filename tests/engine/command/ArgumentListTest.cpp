// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ArgumentList.h"
#include "common/platform/ArgumentSplitter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each AddWords call adds its text unchanged to Text() and its blank-separated words to List().
// The doubled blanks before "-trellis" and before "-an" stay in Text() but add no empty argument.
TEST(ArgumentList, WordsAreArgumentsAndTheTextKeepsTheirBlanks)
{
    ArgumentList arguments;
    arguments.AddWords(u" -y");
    arguments.AddWords(u" -bidir_refine 1  -trellis 1");
    arguments.AddWords(u" -s 640x360 ");
    arguments.AddWords(u" -an");
    EXPECT_EQ(arguments.List(), (QStringList{u"-y"_s, u"-bidir_refine"_s, u"1"_s, u"-trellis"_s, u"1"_s, u"-s"_s,
                                             u"640x360"_s, u"-an"_s}));
    EXPECT_EQ(arguments.Text(), u" -y -bidir_refine 1  -trellis 1 -s 640x360  -an"_s);
}

// Pairs a value passed to AddValue with how Text() must show it after its leading blank.
struct ValueCase
{
    QString value;
    QString shown; // after the blank
};

TEST(ArgumentList, AValueIsOneArgumentWhateverItHolds)
{
    // Plain values appear bare. A value holding a blank, tab or quote is wrapped in double quotes,
    // an inner quote gets a backslash, and a trailing backslash is doubled so it cannot escape the
    // closing quote.
    const ValueCase cases[] = {
        {u"libx264"_s, u"libx264"_s},
        {u"/dev/dri/renderD128"_s, u"/dev/dri/renderD128"_s},
        {u"Zwei Wörter"_s, u"\"Zwei Wörter\""_s},
        {u"a\"b"_s, u"\"a\\\"b\""_s},
        {u"C:\\Eigene Dateien\\"_s, u"\"C:\\Eigene Dateien\\\\\""_s},
        {u"tab\there"_s, u"\"tab\there\""_s},
    };
    for (const ValueCase& c : cases) {
        ArgumentList arguments;
        arguments.AddWords(u" -vcodec");
        arguments.AddValue(c.value);
        arguments.AddWords(u" -an");
        EXPECT_EQ(arguments.List(), (QStringList{u"-vcodec"_s, c.value, u"-an"_s}));
        EXPECT_EQ(arguments.Text(), u" -vcodec "_s + c.shown + u" -an"_s);
        // The start dialog, given the text unchanged, starts the same arguments.
        EXPECT_EQ(ArgumentList::FromText(arguments.Text()).List(), arguments.List());
    }
}

// An empty value still puts its blank into Text(), which leaves two blanks before "-vframes", yet
// it adds nothing to List(). AddValues adds each value with its own blank.
TEST(ArgumentList, AnEmptyValueShowsItsBlankAndIsNoArgument)
{
    ArgumentList arguments;
    arguments.AddWords(u" -vcodec");
    arguments.AddValue(QString());
    arguments.AddValues({u"-vframes"_s, u"1"_s});
    EXPECT_EQ(arguments.List(), (QStringList{u"-vcodec"_s, u"-vframes"_s, u"1"_s}));
    EXPECT_EQ(arguments.Text(), u" -vcodec  -vframes 1"_s);
}

// FromText keeps the typed text as it is and takes its list from SplitArgumentString, so the
// quoted title stays one argument without its quotes.
TEST(ArgumentList, ATypedTextIsSplitOnceAndKeptAsWritten)
{
    const QString text = u" -y  -metadata \"title=Urlaub am See\" -f wav"_s;
    const ArgumentList arguments = ArgumentList::FromText(text);
    EXPECT_EQ(arguments.Text(), text);
    EXPECT_EQ(arguments.List(), SplitArgumentString(text));
    EXPECT_EQ(arguments.List(), (QStringList{u"-y"_s, u"-metadata"_s, u"title=Urlaub am See"_s, u"-f"_s, u"wav"_s}));
    // Empty text gives no arguments, and a default-constructed list has empty text.
    EXPECT_TRUE(ArgumentList::FromText(QString()).List().isEmpty());
    EXPECT_TRUE(ArgumentList().Text().isEmpty());
}

} // namespace
