// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/ArgumentSplitter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the argument splitter against a table of command lines, following the Windows rules for
// quotes and backslashes. It then checks that arguments quoted by the program's own quoting and
// joined split back into the same list, and how single arguments get quoted.
struct SplitCase
{
    const char16_t* text;
    QStringList expected;
};

TEST(ArgumentSplitter, FollowsTheWindowsRules)
{
    // Backslashes stay literal unless a quote follows them. Before a quote, each pair gives one
    // backslash and an odd one makes the quote literal: a\\\"b gives a\"b. Inside quotes, a
    // doubled quote gives one quote and stays quoted. An unclosed quote runs to the end.
    const SplitCase cases[] = {
        {u" -y -threads 0", {u"-y"_s, u"-threads"_s, u"0"_s}},
        {u"", {}},
        {u"   \t ", {}},
        {u"\"abc\" d e", {u"abc"_s, u"d"_s, u"e"_s}},
        {u"a\\\\b d\"e f\"g h", {u"a\\\\b"_s, u"de fg"_s, u"h"_s}},
        {u"a\\\\\\\"b c d", {u"a\\\"b"_s, u"c"_s, u"d"_s}},
        {u"a\\\\\\\\\"b c\" d e", {u"a\\\\b c"_s, u"d"_s, u"e"_s}},
        {u"a\"b\"\" c d", {u"ab\" c d"_s}},
        {u"-metadata \"title=Urlaub 2024\" -an", {u"-metadata"_s, u"title=Urlaub 2024"_s, u"-an"_s}},
        {u"\"\" x", {QString(), u"x"_s}},
        {u"-vf \"unclosed part", {u"-vf"_s, u"unclosed part"_s}},
        {u"$(rm -rf /);echo", {u"$(rm"_s, u"-rf"_s, u"/);echo"_s}},
    };
    for (const SplitCase& c : cases) {
        // The raw text goes into the failure message, so the failing case can be identified.
        EXPECT_EQ(SplitArgumentString(c.text), c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(ArgumentSplitter, QuotedArgumentsSplitBackIntoThemselves)
{
    const QStringList arguments = {u"plain"_s,     u"zwei Worte"_s, QString(),    u"tab\there"_s,
                                   u"a\"b"_s,      u"ends\\"_s,     u"end s\\"_s, u"x\\\"y z"_s,
                                   u"C:\\a b\\"_s, u"\"\""_s,       u"ä ö"_s};
    // The list holds the hard cases: empty, tab, quote, trailing backslash and non-ASCII text.
    EXPECT_EQ(SplitArgumentString(JoinArgumentString(arguments)), arguments);
    // Without a blank or quote, an argument is left as it is, backslashes included.
    EXPECT_EQ(QuoteArgument(u"plain\\path"_s), u"plain\\path"_s);
    EXPECT_EQ(QuoteArgument(u"zwei Worte"_s), u"\"zwei Worte\""_s);
    // An empty argument becomes a pair of quotes, so the split does not drop it.
    EXPECT_EQ(QuoteArgument(QString()), u"\"\""_s);
}

} // namespace
