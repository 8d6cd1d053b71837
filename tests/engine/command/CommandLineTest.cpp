// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ConverterCommand.h"
#include "main/engine/command/ImageSeriesPattern.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Every expected argument list starts with this converter path, and every expected display text
// shows it in quotes.
const QString kFfmpeg = u"/usr/bin/ffmpeg"_s;

// A batch of the converter above whose arguments the start dialog read from the given text.
BatchCommand Batch(const QString& arguments, int bBildserie = 0, std::uint32_t crTransparent = 0, double dFramerate = 0)
{
    // Only the fields the composer reads are set. A zero bBildserie gives the ordinary single-file
    // command, and a nonzero one gives the picture-series form tested further down.
    BatchCommand batch;
    batch.csConverterPath = kFfmpeg;
    batch.arguments = ArgumentList::FromText(arguments);
    batch.bBildserie = bBildserie;
    batch.crTransparent = crTransparent;
    batch.dFramerate = dFramerate;
    return batch;
}

// Expected order: the converter, then "-i" and the input, then the batch's own arguments split at
// blanks, then the output. The leading blank yields no empty argument. The display text quotes
// only the converter and the two paths, and the title is the input path. The colour and frame rate
// passed here appear nowhere, because bBildserie is 0.
TEST(CommandLine, AnOrdinaryFileGivesTheListAndTheQuotedText)
{
    const ConverterCommand command = ComposeCommandLine(Batch(u" -y -threads 0 -vcodec mpeg2video"_s, 0, 0x00FF00, 25),
                                                        u"/filme/in.mts"_s, u"/aus/in.mpg"_s);
    ASSERT_TRUE(command.bOk);
    EXPECT_EQ(command.arguments, (QStringList{kFfmpeg, u"-i"_s, u"/filme/in.mts"_s, u"-y"_s, u"-threads"_s, u"0"_s,
                                              u"-vcodec"_s, u"mpeg2video"_s, u"/aus/in.mpg"_s}));
    EXPECT_EQ(command.csDisplay,
              u"\"/usr/bin/ffmpeg\" -i \"/filme/in.mts\" -y -threads 0 -vcodec mpeg2video \"/aus/in.mpg\""_s);
    EXPECT_EQ(command.csTitle, u"/filme/in.mts"_s);
}

// One input and output path, and the single arguments the command is expected to carry for them.
struct PathCase
{
    QString input;
    QString output;
    QString inputArgument;
    QString outputArgument;
};

TEST(CommandLine, PathsStaySingleArgumentsThatCannotBecomeOptions)
{
    // A path with blanks, quotes, shell characters or an option-like tail stays one unchanged
    // argument. A relative path that starts with "-", or with a word and a colon such as "pipe:0",
    // is expected to gain a "./" prefix. An ordinary relative path like "rel/in.mts" stays as
    // given.
    const PathCase cases[] = {
        {u"/a b/\"x\" $(rm -rf ~);y.mts"_s, u"/o/-y -i x.mp4"_s, u"/a b/\"x\" $(rm -rf ~);y.mts"_s,
         u"/o/-y -i x.mp4"_s},
        {u"-i.mts"_s, u"-y.mp4"_s, u"./-i.mts"_s, u"./-y.mp4"_s},
        {u"pipe:0"_s, u"concat:a|b.mp4"_s, u"./pipe:0"_s, u"./concat:a|b.mp4"_s},
        {u"rel/in.mts"_s, u"out.mp4"_s, u"rel/in.mts"_s, u"out.mp4"_s},
    };
    for (const PathCase& c : cases) {
        const ConverterCommand command = ComposeCommandLine(Batch(u" -y"_s), c.input, c.output);
        EXPECT_EQ(command.arguments, (QStringList{kFfmpeg, u"-i"_s, c.inputArgument, u"-y"_s, c.outputArgument}));
        // The title keeps the path as the caller gave it, without any "./" prefix.
        EXPECT_EQ(command.csTitle, c.input);
    }
}

// A quoted part of the argument text becomes one argument without its quotes. The display text
// quotes it again because it contains blanks.
TEST(CommandLine, AnEditedArgumentStringIsSplitByItsQuotes)
{
    const ConverterCommand command =
        ComposeCommandLine(Batch(u" -y -metadata \"title=Urlaub am See\""_s), u"/in.mts"_s, u"/out.mp4"_s);
    EXPECT_EQ(command.arguments, (QStringList{kFfmpeg, u"-i"_s, u"/in.mts"_s, u"-y"_s, u"-metadata"_s,
                                              u"title=Urlaub am See"_s, u"/out.mp4"_s}));
    EXPECT_EQ(command.csDisplay,
              u"\"/usr/bin/ffmpeg\" -i \"/in.mts\" -y -metadata \"title=Urlaub am See\" \"/out.mp4\""_s);
}

// Fixture holding a temporary folder for the pictures. The folder disappears with the fixture.
class ImageSeriesCommand : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes a red PNG of the given size and returns its path. The composer is expected to read
    // this size for the colour source.
    QString Picture(const QString& name, int width, int height)
    {
        const QString path = m_dir.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QTemporaryDir m_dir;
};

// With bBildserie set, the input part becomes a lavfi colour source of the picture's size,
// overlaid with shortest=1. The series pattern with its start number and frame rate follows. The
// picture frame0001.png gives the pattern frame%04d.png and the start number 1.
TEST_F(ImageSeriesCommand, TheInputPartReadsTheNumberedSeriesOverAColourSource)
{
    const QString input = Picture(u"frame0001.png"_s, 640, 480);
    const QString pattern = m_dir.path() + u"/frame%04d.png"_s;
    const ConverterCommand command =
        ComposeCommandLine(Batch(u" -y -threads 0"_s, 1, 0x00FF00, 25), input, u"/aus/film.mp4"_s);
    ASSERT_TRUE(command.bOk);
    EXPECT_EQ(command.csDisplay, u"\"/usr/bin/ffmpeg\" -f lavfi  -filter_complex \"overlay=shortest=1\" -i "
                                 u"color=c=0x00FF00:s=640x480 -start_number 1 -framerate 25.00 -i \""_s +
                                     pattern + u"\" -y -threads 0 \"/aus/film.mp4\""_s);
    // The frame rate 25 is written with two decimals, as "25.00".
    EXPECT_EQ(command.arguments,
              (QStringList{kFfmpeg, u"-f"_s, u"lavfi"_s, u"-filter_complex"_s, u"overlay=shortest=1"_s, u"-i"_s,
                           u"color=c=0x00FF00:s=640x480"_s, u"-start_number"_s, u"1"_s, u"-framerate"_s, u"25.00"_s,
                           u"-i"_s, pattern, u"-y"_s, u"-threads"_s, u"0"_s, u"/aus/film.mp4"_s}));
    // In series mode the title is the pattern path, not the picture's own path.
    EXPECT_EQ(command.csTitle, pattern);
}

// "pic12" has no leading zero, so the pattern gets a plain width: %2d with start 12. The colour
// 0x00332211 is written as 0x112233, which puts its lowest byte first.
TEST_F(ImageSeriesCommand, DigitsWithoutALeadingZeroGiveAPlainWidth)
{
    const QString input = Picture(u"pic12.png"_s, 32, 16);
    const ConverterCommand command = ComposeCommandLine(Batch(u" -y"_s, 1, 0x00332211, 0), input, u"/o.mp4"_s);
    ASSERT_TRUE(command.bOk);
    EXPECT_EQ(command.arguments.mid(1, 8),
              (QStringList{u"-f"_s, u"lavfi"_s, u"-filter_complex"_s, u"overlay=shortest=1"_s, u"-i"_s,
                           u"color=c=0x112233:s=32x16"_s, u"-start_number"_s, u"12"_s}));
    // mid(1, 8) covers indices 1 to 8. Index 9 is already the second "-i", because a frame rate of
    // 0 adds no "-framerate" pair.
    EXPECT_EQ(command.arguments[9], u"-i"_s); // no frame rate of 0
    EXPECT_EQ(command.arguments[10], m_dir.path() + u"/pic%2d.png"_s);
}

// One path, whether it may form a series, and the expected pattern and start number.
struct PatternCase
{
    QString path;
    bool valid;
    QString patternPath;
    int start;
};

TEST(ImageSeriesPattern, TrailingDigitsMakeThePattern)
{
    // The last run of ASCII digits in the file name becomes the number. A leading zero gives a
    // zero-padded width, and otherwise the width is plain. A name without an extension still
    // works, and a dot in a folder name is no extension. Any other "%" is doubled. A name with no
    // digits, a trailing folder, or a non-ASCII digit is invalid.
    const PatternCase cases[] = {
        {u"/bilder/img0007.jpg"_s, true, u"/bilder/img%04d.jpg"_s, 7},
        {u"/bilder/pic12.png"_s, true, u"/bilder/pic%2d.png"_s, 12},
        {u"/bilder/2024.png"_s, true, u"/bilder/%4d.png"_s, 2024},
        {u"/v1.2/a_09"_s, true, u"/v1.2/a_%02d"_s, 9},
        {u"/bilder/100%/x%d01.png"_s, true, u"/bilder/100%%/x%%d%02d.png"_s, 1},
        {u"/bilder/photo.png"_s, false, QString(), 0},
        {u"/bilder/.png"_s, false, QString(), 0},
        {u"/bilder/12/"_s, false, QString(), 0},
        {u"/bilder/x٣.png"_s, false, QString(), 0}, // only the digits 0 to 9 count
    };
    for (const PatternCase& c : cases) {
        const ImageSeriesPattern pattern = MakeImageSeriesPattern(c.path);
        EXPECT_EQ(pattern.bValid, c.valid) << c.path.toStdString();
        if (c.valid) {
            EXPECT_EQ(pattern.csPatternPath, c.patternPath);
            EXPECT_EQ(pattern.nStartNumber, c.start);
        }
    }
    // A digit run beyond the int range is clamped to 2147483647.
    EXPECT_EQ(MakeImageSeriesPattern(u"/a/b99999999999999.png"_s).nStartNumber, 2147483647);
}

// Without trailing digits the command is not composed: bOk is false, and both the list and the
// display text stay empty.
TEST_F(ImageSeriesCommand, WithoutTrailingDigitsTheFileCannotBeConverted)
{
    const ConverterCommand command =
        ComposeCommandLine(Batch(u" -y"_s, 1, 0x00FF00, 25), Picture(u"photo.png"_s, 8, 8), u"/o.mp4"_s);
    EXPECT_FALSE(command.bOk);
    EXPECT_TRUE(command.arguments.isEmpty());
    EXPECT_TRUE(command.csDisplay.isEmpty());
}

// A file that is no picture, and a missing file, both give the size 0x0.
TEST_F(ImageSeriesCommand, APictureThatCannotBeReadGivesTheSizeZero)
{
    const QString path = m_dir.filePath(u"kaputt01.png"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture at all");
    file.close();
    EXPECT_EQ(ReadPictureSize(path), QSize(0, 0));
    EXPECT_EQ(ReadPictureSize(m_dir.filePath(u"fehlt01.png"_s)), QSize(0, 0));
    // Composing still goes ahead with the size 0x0, and the colour 0 is written as 0x000000.
    const ConverterCommand command = ComposeCommandLine(Batch(u" -y"_s, 1, 0, 0), path, u"/o.mp4"_s);
    EXPECT_TRUE(command.arguments.contains(u"color=c=0x000000:s=0x0"_s));
}

} // namespace
