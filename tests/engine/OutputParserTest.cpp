/*
 * Feeds OutputParser converter console text in chunks, the way a runner hands it over, and checks
 * four results: the lines written to an ILineSink, the reply to each chunk, the percentages
 * reported through the owner callback, and the verdict of OnEndOfOutput. A table of ParserCase
 * values covers CR, LF and CRLF breaks, also split across chunks, Duration lines, progress lines
 * and the word "Error". Separate tests cover a parser without sink or owner, Reset, an unreadable
 * Duration, and ParseClockTime alone. Both positions are read before the end of output, since the
 * table expects them to be 0 afterwards.
 */
#include "main/engine/OutputParser.h"
#include "main/engine/ClockTime.h"
#include "main/engine/LineSink.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

namespace {

// Keeps every completed line in order and counts ScrollToEnd calls, so a test can compare both
// with the case.
class RecordingLines : public ILineSink
{
public:
    void AppendLine(const QString& line) override { lines.append(line); }
    void ScrollToEnd() override { ++scrolls; }

    QStringList lines;
    int scrolls = 0;
};

// 1:23.45 reads as 83 whole seconds. The text ends in CR LF, so chopped(2) is the line the sink
// receives.
const QString kDuration83 = QStringLiteral("  Duration: 00:01:23.45, start: 0.000000, bitrate: 24000 kb/s\r\n");

// One run of the parser: the texts as the runner hands them over, then the end of the output.
struct ParserCase
{
    // Names the test instance through the generator lambda and the PrintTo output.
    const char* name;
    QStringList texts;
    // In the table, 1 marks a text in which a completed line contains "Error", matched
    // case-sensitively. Such a reply does not by itself fail the run: see the split-line and
    // echoed-command cases, whose verdict is 0.
    QList<int> textReplies; // one per text
    QList<int> percentages; // reported to the owner, in order
    int endReply;           // 1 = the run counts as failed
    QStringList lines;      // lines before the closing banner
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ParserCase& c, std::ostream* out)
{
    *out << c.name;
}

class OutputParserTable : public ::testing::TestWithParam<ParserCase>
{};

TEST_P(OutputParserTable, LinesRepliesPercentagesAndVerdict)
{
    const ParserCase& c = GetParam();
    RecordingLines sink;
    QList<int> percentages;
    // The owner callback collects each reported percentage so the table can check their order.
    OutputParser parser(&sink, [&percentages](int percent) { percentages.append(percent); });

    QList<int> replies;
    for (const QString& text : c.texts) {
        replies.append(parser.OnOutputText(text));
    }
    EXPECT_EQ(replies, c.textReplies);
    EXPECT_EQ(percentages, c.percentages);
    EXPECT_EQ(sink.lines, c.lines);
    // Every text, even one that completes no line, must scroll the view once.
    EXPECT_EQ(sink.scrolls, c.texts.size()) << "the view follows every text";

    EXPECT_EQ(parser.OnEndOfOutput(), c.endReply);
    // The banner: its first line feed completes a pending line (or leaves an empty line), then the banner line
    // and an empty line.
    ASSERT_GE(sink.lines.size(), c.lines.size() + 3);
    EXPECT_EQ(sink.lines.mid(c.lines.size() + 1),
              (QStringList{QStringLiteral("************** Fertig **************"), QString()}));
    // OnEndOfOutput must clear both positions. The test without an owner reads them before the
    // end, where they still hold 83 and 10.
    EXPECT_EQ(parser.DurationSeconds(), 0);
    EXPECT_EQ(parser.CurrentSeconds(), 0);
}

// 10 of 83 seconds gives 12 percent. The line ends in a lone CR, so chopped(1) is the line the
// sink gets.
const QString kProgress10 = QStringLiteral("frame=  250 fps= 25 q=2.0 size=  1024kB time=00:00:10.00 bitrate=800\r");

// Percentages are whole seconds of time over whole seconds of duration, cut down. 10/83 gives 12,
// 41/83 gives 49, and 83/83 gives 100. A duration under one second counts as 1 s, so 3 s against
// it is held at 100. "Duration: N/A" reports -1. A time the parser cannot read reports 0, and as
// the last progress it fails the run. The last lambda names each instance after its case.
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
                      ParserCase{"NoTextAtAllFails", {}, {}, {}, 1, {}}),
    [](const ::testing::TestParamInfo<ParserCase>& info) { return std::string(info.param.name); });

// A readable duration does not save a run whose last progress line is at zero time; the verdict is
// 1.
TEST(OutputParser, LastProgressWithZeroTimeFailsTheRun)
{
    OutputParser parser;
    parser.OnOutputText(kDuration83);
    parser.OnOutputText(QStringLiteral("size=  1kB time=00:00:00.00 bitrate=1\r\n"));
    EXPECT_EQ(parser.OnEndOfOutput(), 1);
}

// Without sink and owner the positions are still tracked. One text holding both lines is split at
// its breaks, which gives a duration of 83 and a current time of 10.
TEST(OutputParser, WithoutOwnerNothingIsReportedButTheVerdictStands)
{
    OutputParser parser;
    EXPECT_EQ(parser.OnOutputText(kDuration83 + kProgress10), 0);
    EXPECT_EQ(parser.DurationSeconds(), 83);
    EXPECT_EQ(parser.CurrentSeconds(), 10);
    EXPECT_EQ(parser.OnEndOfOutput(), 0);
}

// "1:23" fails the hh:mm:ss.ff shape, so the duration stays 0 and a later Duration is still taken.
// Compare the table case where a readable first Duration blocks the second.
TEST(OutputParser, UnreadableDurationKeepsLookingForLaterOnes)
{
    OutputParser parser;
    parser.OnOutputText(QStringLiteral("  Duration: 1:23, start: 0\r\n"));
    EXPECT_EQ(parser.DurationSeconds(), 0);
    parser.OnOutputText(QStringLiteral("  Duration: 00:00:20.00, start: 0\r\n"));
    EXPECT_EQ(parser.DurationSeconds(), 20);
}

// Reset drops the pending "half a line", so it never reaches the sink and is not joined onto
// "new"; lines already written stay. It also forgets the 83 s duration.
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
    };
    // Exactly two digits per hour, minute and second field plus a dot are needed, and leading
    // blanks are allowed. Fractions are dropped, but a nonzero time under a second counts as 1.
    // For example 99:59:59.99 gives 99*3600+59*60+59 = 359999, and "0:01:23.45" or "00:01:23" give
    // 0.
    const Case cases[] = {
        {"00:01:23.45", 83},
        {"  01:00:00.00", 3600},
        {"00:00:00.40", 1},
        {"00:00:00.00", 0},
        {"00:00:01.99", 1},
        {"12.34", 0},
        {"00:01:23", 0},
        {"0:01:23.45", 0},
        {"00-01-23.45", 0},
        {"N/A", 0},
        {"", 0},
        {"00:00:05.", 5},
        {"99:59:59.99", 359999},
        {"0a:01:02.00", 62},
        {"00:00:00.xx", 0},
    };
    // Each failure message names the field that was parsed.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseClockTime(QString::fromLatin1(c.field)), c.seconds) << c.field;
    }
}

} // namespace
