// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/output/OutputParser.h"
#include "main/engine/output/ClockTime.h"
#include "main/engine/output/LineSink.h"
#include "resources/strings/MainStrings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/StringTableEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The closing banner is one of the program's texts.
[[maybe_unused]] const auto* const kStrings = InstallStringTableForTests(MainStringTable());

// Records every shown line and counts ScrollToEnd calls, so a case can check both the text and
// that the view followed each piece.
class RecordingLines : public ILineSink
{
public:
    void AppendLine(const QString& line) override { lines.append(line); }
    void ScrollToEnd() override { ++scrolls; }

    QStringList lines;
    int scrolls = 0;
};

// A header giving 1:23.45 of input, which is 83 whole seconds. The expected lines drop its CR LF
// with chopped(2).
const QString kDuration83 = QStringLiteral("  Duration: 00:01:23.45, start: 0.000000, bitrate: 24000 kb/s\r\n");

// One run of the parser: the texts as the runner hands them over, then the end of the output.
struct ParserCase
{
    // Names the instantiated test; PrintTo shows only this.
    const char* name;
    QStringList texts;
    QList<int> textReplies; // one per text
    QList<int> percentages; // reported to the owner, in order
    int endReply;           // 1 = the run counts as failed
    QStringList lines;      // lines before the closing banner
};

// Failure messages show only the case name instead of its texts.
void PrintTo(const ParserCase& c, std::ostream* out)
{
    *out << c.name;
}

class OutputParserTable : public ::testing::TestWithParam<ParserCase>
{};

// Feeds each text as the runner would and collects one reply per text, then ends the output and
// writes the banner.
TEST_P(OutputParserTable, LinesRepliesPercentagesAndVerdict)
{
    const ParserCase& c = GetParam();
    RecordingLines sink;
    QList<int> percentages;
    OutputParser parser(&sink, [&percentages](int percent) { percentages.append(percent); });

    QList<int> replies;
    for (const QString& text : c.texts) {
        replies.append(parser.OnOutputText(text));
    }
    EXPECT_EQ(replies, c.textReplies);
    EXPECT_EQ(percentages, c.percentages);
    EXPECT_EQ(sink.lines, c.lines);
    // An empty text also scrolls, so the count always equals the number of texts.
    EXPECT_EQ(sink.scrolls, c.texts.size()) << "the view follows every text";

    EXPECT_EQ(parser.OnEndOfOutput(), c.endReply);
    parser.ShowEnd(c.endReply != 0 ? OutputEnd::Failed : OutputEnd::Finished);
    // The banner: its first line feed completes a pending line (or leaves an empty line), then the banner line
    // that names the end and an empty line.
    ASSERT_GE(sink.lines.size(), c.lines.size() + 3);
    // The line at c.lines.size() is either the line the banner completed or an empty one, and is
    // left unchecked. After it come the banner line for the verdict and an empty line.
    EXPECT_EQ(sink.lines.mid(c.lines.size() + 1),
              (QStringList{c.endReply != 0 ? QStringLiteral("************** Fehler **************")
                                           : QStringLiteral("************** Fertig **************"),
                           QString()}));
    // After the end and the banner, both positions read zero. Before the end they hold the values
    // read.
    EXPECT_EQ(parser.DurationSeconds(), 0);
    EXPECT_EQ(parser.CurrentSeconds(), 0);
}

// A progress line at 10 seconds, ended by a lone CR as the converter rewrites its progress line.
// Against kDuration83 the table expects 12 percent.
const QString kProgress10 = QStringLiteral("frame=  250 fps= 25 q=2.0 size=  1024kB time=00:00:10.00 bitrate=800\r");

// Rules fixed by the table: only the first readable duration counts, and progress before any
// duration reports nothing. An "N/A" duration reports -1 and still succeeds. A duration under a
// second counts as 1, and later times are capped at 100. Time given in seconds only, or "frame="
// not at the line's start, leaves the run failed. A line split over texts is handled once its
// break arrives. Only "Error" with that case gives a reply of 1. CR LF split over texts, even with
// an empty text between, is one break.
INSTANTIATE_TEST_SUITE_P(
    ConsoleLines, OutputParserTable,
    ::testing::Values(ParserCase{"DurationAndVideoProgress",
                                 {kDuration83, kProgress10,
                                  QStringLiteral("frame=  500 fps= 25 size=  2048kB time=00:01:23.45 bitrate=800\r\n")},
                                 {0, 0, 0},
                                 {12, 100},
                                 0,
                                 {kDuration83.chopped(2), kProgress10.chopped(1),
                                  QStringLiteral("frame=  500 fps= 25 size=  2048kB time=00:01:23.45 bitrate=800")}},
                      ParserCase{"AudioProgressOnlyTheFirstDurationCounts",
                                 {kDuration83, QStringLiteral("  Duration: 00:00:10.00, start: 0\r\n"),
                                  QStringLiteral("size=     512kB time=00:00:41.50 bitrate= 101.1kbits/s\r\n")},
                                 {0, 0, 0},
                                 {49},
                                 0,
                                 {kDuration83.chopped(2), QStringLiteral("  Duration: 00:00:10.00, start: 0"),
                                  QStringLiteral("size=     512kB time=00:00:41.50 bitrate= 101.1kbits/s")}},
                      ParserCase{"ProgressBeforeAnyDurationReportsNothing",
                                 {QStringLiteral("size=  1kB time=00:00:05.00 bitrate=1\r\n"), kDuration83},
                                 {0, 0},
                                 {},
                                 1,
                                 {QStringLiteral("size=  1kB time=00:00:05.00 bitrate=1"), kDuration83.chopped(2)}},
                      ParserCase{"DurationNotAvailableReportsMinusOneAndStillSucceeds",
                                 {QStringLiteral("  Duration: N/A, bitrate: N/A\r\n"), kProgress10},
                                 {0, 0},
                                 {-1},
                                 0,
                                 {QStringLiteral("  Duration: N/A, bitrate: N/A"), kProgress10.chopped(1)}},
                      ParserCase{"VeryShortDurationCountsAsOneSecondAndTimeBeyondItIsCapped",
                                 {QStringLiteral("  Duration: 00:00:00.40, start: 0\r\n"),
                                  QStringLiteral("size=  1kB time=00:00:00.40 bitrate=1\r"),
                                  QStringLiteral("size=  1kB time=00:00:03.00 bitrate=1\r")},
                                 {0, 0, 0},
                                 {100, 100},
                                 0,
                                 {QStringLiteral("  Duration: 00:00:00.40, start: 0"),
                                  QStringLiteral("size=  1kB time=00:00:00.40 bitrate=1"),
                                  QStringLiteral("size=  1kB time=00:00:03.00 bitrate=1")}},
                      ParserCase{"TimeInSecondsOnlyFailsTheShapeTest",
                                 {kDuration83, QStringLiteral("size=  1kB time=12.34 bitrate=1\r\n")},
                                 {0, 0},
                                 {0},
                                 1,
                                 {kDuration83.chopped(2), QStringLiteral("size=  1kB time=12.34 bitrate=1")}},
                      ParserCase{"FrameNotAtTheStartIsNoProgress",
                                 {kDuration83, QStringLiteral(" frame=  250 time=00:00:10.00\r\n")},
                                 {0, 0},
                                 {},
                                 1,
                                 {kDuration83.chopped(2), QStringLiteral(" frame=  250 time=00:00:10.00")}},
                      ParserCase{"LineSplitOverTwoTextsIsProcessedOnceWhenItsBreakArrives",
                                 {kDuration83, QStringLiteral("frame=  250 fps= 25 time=00:0"),
                                  QStringLiteral("0:41.50 bit\r"), QStringLiteral("\nError while decoding\r\n")},
                                 {0, 0, 0, 1},
                                 {49},
                                 0,
                                 {kDuration83.chopped(2), QStringLiteral("frame=  250 fps= 25 time=00:00:41.50 bit"),
                                  QStringLiteral("Error while decoding")}},
                      ParserCase{"ALoneLineFeedEndsALineAndErrorIsCaseSensitive",
                                 {QStringLiteral("first\nsecond error ERROR\r\n")},
                                 {0},
                                 {},
                                 1,
                                 {QStringLiteral("first"), QStringLiteral("second error ERROR")}},
                      ParserCase{"LineFeedEndedHeaderLeavesTheFirstProgressLineAtItsStart",
                                 {QStringLiteral("  Duration: 00:00:20.00, start: 0\n  Stream #0:0: Audio: mp3\n"
                                                 "size=  1kB time=00:00:05.00 bitrate=1\r"),
                                  QStringLiteral("size=  2kB time=00:00:20.00 bitrate=1\n")},
                                 {0, 0},
                                 {25, 100},
                                 0,
                                 {QStringLiteral("  Duration: 00:00:20.00, start: 0"),
                                  QStringLiteral("  Stream #0:0: Audio: mp3"),
                                  QStringLiteral("size=  1kB time=00:00:05.00 bitrate=1"),
                                  QStringLiteral("size=  2kB time=00:00:20.00 bitrate=1")}},
                      ParserCase{"CarriageReturnAndLineFeedSplitOverTwoTextsAreOneBreak",
                                 {QStringLiteral("  Duration: 00:00:20.00, start: 0\r"),
                                  QStringLiteral("\nsize=  1kB time=00:00:10.00 bitrate=1\r")},
                                 {0, 0},
                                 {50},
                                 0,
                                 {QStringLiteral("  Duration: 00:00:20.00, start: 0"),
                                  QStringLiteral("size=  1kB time=00:00:10.00 bitrate=1")}},
                      ParserCase{"AnEmptyTextBetweenCarriageReturnAndLineFeedLeavesThemOneBreak",
                                 {QStringLiteral("  Duration: 00:00:20.00, start: 0\r"), QString(),
                                  QStringLiteral("\nsize=  1kB time=00:00:10.00 bitrate=1\r")},
                                 {0, 0, 0},
                                 {50},
                                 0,
                                 {QStringLiteral("  Duration: 00:00:20.00, start: 0"),
                                  QStringLiteral("size=  1kB time=00:00:10.00 bitrate=1")}},
                      ParserCase{"TwoCarriageReturnsBeforeALineFeedLeaveAnEmptyLine",
                                 {QStringLiteral("a\r\r\nb\n\r")},
                                 {0},
                                 {},
                                 1,
                                 {QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}},
                      ParserCase{"TheBannerCompletesALastLineWithoutBreak",
                                 {kDuration83, kProgress10, QStringLiteral("[aac] Error in the last line")},
                                 {0, 0, 0},
                                 {12},
                                 1, // the "Error" line is completed by the banner
                                 {kDuration83.chopped(2), kProgress10.chopped(1)}},
                      ParserCase{"TheEchoedCommandLineIsScannedLikeConverterText",
                                 {QStringLiteral("\"/usr/bin/ffmpeg\" -i \"/video/Error.mts\" -y \"/out/Error.mpg\""),
                                  QStringLiteral("\r\n\r\n"), kDuration83, kProgress10},
                                 {0, 1, 0, 0},
                                 {12},
                                 0,
                                 {QStringLiteral("\"/usr/bin/ffmpeg\" -i \"/video/Error.mts\" -y \"/out/Error.mpg\""),
                                  QString(), kDuration83.chopped(2), kProgress10.chopped(1)}},
                      ParserCase{"HoursOfThreeDigitsAndMoreAreRead",
                                 {QStringLiteral("  Duration: 100:00:05.00, start: 0\r\n"),
                                  QStringLiteral("size=  1kB time=50:00:03.00 bitrate=1\r"),
                                  QStringLiteral("size=  2kB time=100:00:05.00 bitrate=1\r\n")},
                                 {0, 0, 0},
                                 {50, 100},
                                 0,
                                 {QStringLiteral("  Duration: 100:00:05.00, start: 0"),
                                  QStringLiteral("size=  1kB time=50:00:03.00 bitrate=1"),
                                  QStringLiteral("size=  2kB time=100:00:05.00 bitrate=1")}},
                      ParserCase{"ThousandsOfHoursGiveThePercentageWithoutOverflow",
                                 {QStringLiteral("  Duration: 6000:00:00.00, start: 0\r\n"),
                                  QStringLiteral("size=  1kB time=5999:00:00.00 bitrate=1\r\n")},
                                 {0, 0},
                                 {99},
                                 0,
                                 {QStringLiteral("  Duration: 6000:00:00.00, start: 0"),
                                  QStringLiteral("size=  1kB time=5999:00:00.00 bitrate=1")}},
                      ParserCase{"NoTextAtAllFails", {}, {}, {}, 1, {}}),
    [](const ::testing::TestParamInfo<ParserCase>& info) { return std::string(info.param.name); });

// The lines one text completes reach the sink in a single AppendLines call before its scroll. A
// text that completes no line, like "e", still scrolls.
TEST(OutputParser, TheLinesOfATextReachTheSinkTogetherBeforeItScrolls)
{
    class BatchRecorder : public ILineSink
    {
    public:
        void AppendLine(const QString& line) override { events.append(QStringLiteral("line ") + line); }
        // The span is mutable, so the recorder can move the lines out.
        void AppendLines(std::span<QString> lines) override
        {
            QStringList batch;
            for (QString& line : lines) {
                batch.append(std::move(line));
            }
            events.append(QStringLiteral("lines ") + batch.join(u','));
        }
        void ScrollToEnd() override { events.append(QStringLiteral("scroll")); }

        QStringList events;
    };
    BatchRecorder sink;
    OutputParser parser(&sink);
    // "a", "b" and "c" are ended by CR LF, a lone CR and a lone LF. "d" stays pending and joins
    // "e" until the final CR LF ends "de".
    parser.OnOutputText(QStringLiteral("a\r\nb\rc\nd"));
    parser.OnOutputText(QStringLiteral("e"));
    parser.OnOutputText(QStringLiteral("\r\n"));
    EXPECT_EQ(sink.events,
              (QStringList{QStringLiteral("lines a,b,c"), QStringLiteral("scroll"), QStringLiteral("scroll"),
                           QStringLiteral("lines de"), QStringLiteral("scroll")}));
}

// Even with a duration read, a last progress at time zero fails the run.
TEST(OutputParser, LastProgressWithZeroTimeFailsTheRun)
{
    OutputParser parser;
    parser.OnOutputText(kDuration83);
    parser.OnOutputText(QStringLiteral("size=  1kB time=00:00:00.00 bitrate=1\r\n"));
    EXPECT_EQ(parser.OnEndOfOutput(), 1);
}

// With no sink and no owner the parser still reads positions, and they can be queried before the
// end.
TEST(OutputParser, WithoutOwnerNothingIsReportedButTheVerdictStands)
{
    OutputParser parser;
    EXPECT_EQ(parser.OnOutputText(kDuration83 + kProgress10), 0);
    EXPECT_EQ(parser.DurationSeconds(), 83);
    EXPECT_EQ(parser.CurrentSeconds(), 10);
    EXPECT_EQ(parser.OnEndOfOutput(), 0);
}

// "1:23" lacks the hh:mm:ss.xx shape, so it sets no duration, and the next duration line is still
// taken.
TEST(OutputParser, UnreadableDurationKeepsLookingForLaterOnes)
{
    OutputParser parser;
    parser.OnOutputText(QStringLiteral("  Duration: 1:23, start: 0\r\n"));
    EXPECT_EQ(parser.DurationSeconds(), 0);
    parser.OnOutputText(QStringLiteral("  Duration: 00:00:20.00, start: 0\r\n"));
    EXPECT_EQ(parser.DurationSeconds(), 20);
}

// Reset drops the pending "half a line" unshown and forgets the duration. Lines already completed
// stay in the sink.
TEST(OutputParser, ResetForgetsThePendingTextAndPositions)
{
    RecordingLines sink;
    OutputParser parser(&sink);
    parser.OnOutputText(kDuration83 + QStringLiteral("half a line"));
    parser.Reset();
    parser.OnOutputText(QStringLiteral("new\r\n"));
    EXPECT_EQ(parser.DurationSeconds(), 0);
    EXPECT_EQ(sink.lines, (QStringList{kDuration83.chopped(2), QStringLiteral("new")}));
}

TEST(OutputParser, ClockTimeFields)
{
    struct Case
    {
        const char* field;
        int seconds;
        std::int64_t hundredths;
    };
    // Minutes and seconds take two digits and the hours at least two. A fraction needs a point,
    // and a bare trailing point still parses. One fraction digit is tenths, and a third is
    // dropped. A nonzero time under a second gives 1 second but exact hundredths. Seconds beyond
    // the int range clamp to 2147483647 while the hundredths stay exact. Far too many hour digits,
    // or a minus sign, give 0. "0a" as hours gives 62 here.
    const Case cases[] = {
        {"00:01:23.45", 83, 8345},
        {"  01:00:00.00", 3600, 360000},
        {"00:00:00.40", 1, 40},
        {"00:00:00.00", 0, 0},
        {"00:00:01.99", 1, 199},
        {"12.34", 0, 0},
        {"00:01:23", 0, 0},
        {"0:01:23.45", 0, 0},
        {"00-01-23.45", 0, 0},
        {"N/A", 0, 0},
        {"", 0, 0},
        {"00:00:05.", 5, 500},
        {"99:59:59.99", 359999, 35999999},
        {"0a:01:02.00", 62, 6200},
        {"00:00:00.xx", 0, 0},
        // One digit after the point is tenths, a third is dropped.
        {"00:00:12.5", 12, 1250},
        {"00:00:12.345", 12, 1234},
        // Long inputs: the hours take as many digits as they need.
        {"100:00:05.00", 360005, 36000500},
        {" 1234:05:06.07", 4442706, 444270607},
        {"0000100:00:00.00", 360000, 36000000},
        {"596523:14:07.00", 2147483647, 214748364700},
        {"596523:14:08.00", 2147483647, 214748364800},
        {"99999999999:00:00.00", 0, 0},
        {"100:00:05", 0, 0},
        {"100-00-05.00", 0, 0},
        {"-577014:32:22.77", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseClockTime(QString::fromLatin1(c.field)), c.seconds) << c.field;
        EXPECT_EQ(ParseClockHundredths(QString::fromLatin1(c.field)), c.hundredths) << c.field;
    }
}

TEST(OutputParser, TheRunsOwnPathsInQuotesAreNotReadAsMessages)
{
    const QString input = QStringLiteral("/video/Trial and Error, Duration: 00:00:09.00.mts");
    const QString output = QStringLiteral("/out/Error.mpg");
    struct Case
    {
        QString line;
        int reply;
    };
    // The input path holds both "Error" and "Duration:". Quoted in the echoed command line or the
    // Input and Output headers, it gives no message. A real "Error" outside the quotes, or the
    // path unquoted, still gives 1.
    const Case cases[] = {
        {u"\"/usr/bin/ffmpeg\" -i \""_s + input + u"\" -y \""_s + output + u"\""_s, 0},
        {u"Input #0, mpegts, from '"_s + input + u"':"_s, 0},
        {u"Output #0, mpeg, to '"_s + output + u"':"_s, 0},
        // A real message stays one, also when it names a path.
        {u"[mpeg @ 0x55] Error writing trailer of '"_s + output + u"'"_s, 1},
        {output + u": Error while opening"_s, 1},
        {u"Error.mpg"_s, 1},
    };
    RecordingLines sink;
    OutputParser parser(&sink);
    // Set before any text, so the quoted paths are known when the first line is scanned.
    parser.SetOwnPaths({input, output});
    for (const Case& c : cases) {
        EXPECT_EQ(parser.OnOutputText(c.line + u"\r\n"_s), c.reply) << c.line.toStdString();
        // Each line is shown unchanged, whatever the reply.
        EXPECT_EQ(sink.lines.last(), c.line) << "shown as it is";
    }
    EXPECT_EQ(parser.DurationSeconds(), 0) << "a path is no duration";
    parser.OnOutputText(kDuration83);
    EXPECT_EQ(parser.DurationSeconds(), 83);
}

// A line of more than four million characters, ending in a message.
TEST(OutputParser, AnEndlessLineKeepsItsStartAndTheMessageThatEndsIt)
{
    const QString message = QStringLiteral("[out#0] Error writing: No space left on device");
    const QString endless(4 * 1024 * 1024, u'x');
    const QString whole = endless + message + QStringLiteral("\r\n");

    // In the runner's pieces, and at once: the same line.
    RecordingLines inPieces;
    OutputParser parser(&inPieces);
    int reply = 0;
    // Fed in 4095-character pieces. The "Error" in the line's tail must still give a reply of 1.
    for (qsizetype at = 0; at < whole.size(); at += 4095) {
        reply |= parser.OnOutputText(whole.mid(at, 4095));
    }
    EXPECT_EQ(reply, 1);
    ASSERT_EQ(inPieces.lines.size(), 1);
    const QString& shown = inPieces.lines.front();
    // The shortened line keeps its first kLineKeep characters, then " … ", then the end with the
    // message, within kMaxLineLength.
    EXPECT_LE(shown.size(), OutputParser::kMaxLineLength);
    EXPECT_TRUE(shown.startsWith(QString(OutputParser::kLineKeep, u'x')));
    EXPECT_TRUE(shown.contains(QStringLiteral(" … ")));
    EXPECT_TRUE(shown.endsWith(message));

    RecordingLines atOnce;
    OutputParser other(&atOnce);
    // The same bytes as one text give the same shortened line, so the cut does not depend on how
    // the output was split.
    EXPECT_EQ(other.OnOutputText(whole), 1);
    EXPECT_EQ(atOnce.lines, inPieces.lines);

    // The limit itself: a line of exactly kMaxLineLength characters stays whole.
    RecordingLines edge;
    OutputParser third(&edge);
    // A line of exactly kMaxLineLength characters stays whole. One character more is shortened,
    // and its result is again exactly kMaxLineLength long.
    third.OnOutputText(QString(OutputParser::kMaxLineLength, u'y') + QStringLiteral("\n") +
                       QString(OutputParser::kMaxLineLength + 1, u'z') + QStringLiteral("\n"));
    ASSERT_EQ(edge.lines.size(), 2);
    EXPECT_EQ(edge.lines[0].size(), OutputParser::kMaxLineLength);
    EXPECT_FALSE(edge.lines[0].contains(u'…'));
    EXPECT_TRUE(edge.lines[1].contains(QStringLiteral(" … ")));
    EXPECT_EQ(edge.lines[1].size(), OutputParser::kMaxLineLength);
}

TEST(OutputParser, HowFarTheConverterGotIsKeptToTheHundredthAtTheEnd)
{
    struct Case
    {
        const char* name;
        QString text;
        OutputReach reach;
    };
    const QString progress = QStringLiteral("size=  1kB time=00:00:12.04 bitrate=1\r");
    // Input comes from the duration and the reached point from the last progress, both in
    // hundredths. A final line without its break is counted by OnEndOfOutput. "N/A", or the
    // bit-rate estimate notice before the duration, leaves the input at 0, and no progress leaves
    // the reached point at 0.
    const Case cases[] = {
        {"DurationAndLastProgress",
         kDuration83 + QStringLiteral("size=  1kB time=00:00:05.00 bitrate=1\r") + progress,
         {8345, 1204}},
        {"LastLineWithoutBreak", kDuration83 + QStringLiteral("size=  1kB time=00:01:23.40 bitrate=1"), {8345, 8340}},
        {"NotAvailable", QStringLiteral("  Duration: N/A, bitrate: N/A\r\n") + progress, {0, 1204}},
        {"EstimatedFromTheBitRate",
         QStringLiteral("[mp3 @ 0x1] Estimating duration from bitrate, this may be inaccurate\r\n") + kDuration83 +
             progress,
         {0, 1204}},
        {"NoDuration", progress, {0, 0}},
        {"NoProgress", kDuration83, {8345, 0}},
    };
    for (const Case& c : cases) {
        OutputParser parser;
        parser.OnOutputText(c.text);
        parser.OnEndOfOutput();
        EXPECT_EQ(parser.Reach().inputHundredths, c.reach.inputHundredths) << c.name;
        EXPECT_EQ(parser.Reach().reachedHundredths, c.reach.reachedHundredths) << c.name;
        // The next output starts afresh.
        parser.Reset();
        EXPECT_EQ(parser.Reach().inputHundredths, 0) << c.name;
        EXPECT_EQ(parser.Reach().reachedHundredths, 0) << c.name;
    }
}

TEST(OutputParser, TheClosingBannerNamesTheEndAfterAnyMessage)
{
    struct Case
    {
        OutputEnd end;
        QString message;
        QStringList closing; // the lines after the converter's own
    };
    // Each end has its own banner. A message passed to ShowEnd stands as its own line before the
    // banner.
    const Case cases[] = {
        {OutputEnd::Finished, QString(), {QStringLiteral("************** Fertig **************"), QString()}},
        {OutputEnd::Failed, QString(), {QStringLiteral("************** Fehler **************"), QString()}},
        {OutputEnd::Aborted, QString(), {QStringLiteral("************** Abbruch **************"), QString()}},
        {OutputEnd::Failed,
         QStringLiteral("Ausgabe unvollständig: 12,0 s von 60,0 s"),
         {QStringLiteral("Ausgabe unvollständig: 12,0 s von 60,0 s"),
          QStringLiteral("************** Fehler **************"), QString()}},
    };
    for (const Case& c : cases) {
        // A last line without its break, then one ended by a carriage return: either way the converter's text
        // ends with that line, and the closing lines follow.
        for (const QString& last : {QStringLiteral("letzte Zeile"), QStringLiteral("letzte Zeile\r")}) {
            RecordingLines sink;
            OutputParser parser(&sink);
            parser.OnOutputText(last);
            // No progress was read, so the verdict is a failure.
            EXPECT_EQ(parser.OnEndOfOutput(), 1);
            parser.ShowEnd(c.end, c.message);
            // After a CR the line is already complete, so the banner's first line feed leaves an
            // empty line. Without a break, that feed completes the line itself.
            QStringList expected{QStringLiteral("letzte Zeile")};
            if (last.endsWith(u'\r')) {
                expected.append(QString());
            }
            expected += c.closing;
            EXPECT_EQ(sink.lines, expected) << c.message.toStdString();
        }
    }
}

} // namespace
