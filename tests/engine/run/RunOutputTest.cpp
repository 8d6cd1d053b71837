// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RunOutput.h"
#include "main/engine/run/RunEnd.h"
#include "main/input/InputRows.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/engine/run/OneRowRunTest.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/HeadlessOutputSink.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

using namespace enginetest;

namespace {

// The banner line that closes the text of a run that ended so.
QString BannerOf(const QString& status)
{
    // The status stands between two runs of fourteen asterisks.
    return QStringLiteral("************** %1 **************").arg(status);
}

// A run's console text, cut into the texts as they arrive, and what the engine reads in it.
struct VerdictCase
{
    const char* name;
    QStringList texts;
    QList<int> textReplies; // OnOutputText's answer to each text
    int endReply;           // OnEndOfOutput's answer
    // What Failed() must report once all text has arrived.
    bool failed;
    QStringList rowStatuses; // the percentages the row showed, in order
};

void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.name;
}

// An input lasting 2 s, so kHalfWay's 1 s gives " 50 %" and kDone's 2 s gives "100 %".
const QString kDuration = QStringLiteral("  Duration: 00:00:02.00, start: 0.000000, bitrate: 1411 kb/s\r\n");
// Ends in "\r" alone, like a progress line that the converter rewrites in place.
const QString kHalfWay =
    QStringLiteral("frame=   25 fps= 25 q=2.0 size=       1kB time=00:00:01.00 bitrate=8.0kbits/s\r");
const QString kDone = QStringLiteral("size=       2kB time=00:00:02.00 bitrate=   8.0kbits/s speed=10x\r\n");
// The run's own input path contains "Error", so an echo of it in the text must not count as an
// error line.
const QString kOwnPath = QStringLiteral("/Filme/Trial and Error.wav");
// An input of a minute, of which the converter got to 12 s, and a command that sets no limit.
const QString kMinute = QStringLiteral("  Duration: 00:01:00.00, start: 0.000000, bitrate: 1411 kb/s\r\n");
const QString kAtTwelve = QStringLiteral("size=     2kB time=00:00:12.00 bitrate=   8.0kbits/s speed=10x\r\n");
// These arguments have no "-t", so the output is expected to last as long as the input.
const QStringList kPlainArguments{QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("-i"), kOwnPath,
                                  QStringLiteral("-y"), QStringLiteral("/Filme/aus.wav")};

// The run's own row and paths, and a record of its console text with the given window (null: none at all).
class RunOutputTest : public OneRowRunTest
{
protected:
    // Ties the record to row 0 and names kOwnPath as the run's own path; a null window means no
    // window at all.
    std::shared_ptr<RunOutput> MakeOutput(const std::shared_ptr<IOutputSink>& window)
    {
        return std::make_shared<RunOutput>(window, &m_host, &m_rows, 0, QStringList{kOwnPath});
    }

    // The sink is bound to row 0 of the same rows; passing false makes it the window of a query
    // instead of a conversion.
    std::shared_ptr<HeadlessOutputSink> MakeWindow(bool conversionRun = true)
    {
        auto run = std::make_shared<THREAD_PARAM>();
        run->pList = &m_rows;
        run->nRow = 0;
        return std::make_shared<HeadlessOutputSink>(run, conversionRun);
    }
};

class TheRunsVerdict : public RunOutputTest, public ::testing::WithParamInterface<VerdictCase>
{};

// Each case runs twice against the same fixture row; statusesBefore makes sure only the statuses
// of the current pass are compared.
TEST_P(TheRunsVerdict, IsReadByTheEngineAloneWithOrWithoutAWindow)
{
    const VerdictCase& c = GetParam();
    for (const bool withWindow : {true, false}) {
        SCOPED_TRACE(withWindow ? "with a window" : "without a window");
        const int statusesBefore = static_cast<int>(m_host.RowStatusHistory(0).size());
        const std::shared_ptr<HeadlessOutputSink> window = withWindow ? MakeWindow() : nullptr;
        const std::shared_ptr<RunOutput> output = MakeOutput(window);
        QList<int> replies;
        for (const QString& text : c.texts) {
            // A reply of 1 marks the text that completed an error line, as in the second text of
            // "ErrorLine".
            replies.append(output->OnOutputText(text));
        }
        EXPECT_EQ(replies, c.textReplies);
        // In these cases the end reply is 1 exactly when the run fails and no text reply was
        // already 1: an error in the unended last line, no duration, or no position beyond zero.
        EXPECT_EQ(output->OnEndOfOutput(), c.endReply);
        EXPECT_EQ(output->Failed(), c.failed);
        output->ShowEnd(c.failed ? OutputEnd::Failed : OutputEnd::Finished);
        EXPECT_EQ(m_host.RowStatusHistory(0).mid(statusesBefore), c.rowStatuses);
        if (window) {
            // The window got the finished lines, the banner last, and the percentages the row showed.
            ASSERT_GE(window->Lines().size(), 2);
            EXPECT_EQ(window->Lines().at(window->Lines().size() - 2),
                      BannerOf(c.failed ? QStringLiteral("Fehler") : QStringLiteral("Fertig")));
            // The window received one percentage for each status the row showed.
            EXPECT_EQ(window->ReportedPercentages().size(), c.rowStatuses.size());
            EXPECT_TRUE(window->RunFinished());
        }
    }
}

// "Succeeded" sends kHalfWay and kDone in one text, and both percentages appear, so every line of
// a text is read; "NoPositionYet" shows "  0 %" and still fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, TheRunsVerdict,
    ::testing::Values(
        VerdictCase{"Succeeded",
                    {kDuration, kHalfWay + kDone},
                    {0, 0},
                    0,
                    false,
                    {QStringLiteral(" 50 %"), QStringLiteral("100 %")}},
        VerdictCase{"ErrorLine",
                    {kDuration, QStringLiteral("Error while decoding stream #0:0\r\n") + kDone},
                    {0, 1},
                    0,
                    true,
                    {QStringLiteral("100 %")}},
        VerdictCase{"ErrorInTheLastUnendedLine",
                    {kDuration, kDone + QStringLiteral("Conversion Error")},
                    {0, 0},
                    1,
                    true,
                    {QStringLiteral("100 %")}},
        VerdictCase{"NoDuration", {kHalfWay + kDone}, {0}, 1, true, {}},
        VerdictCase{"NoPositionYet",
                    {kDuration, QStringLiteral("frame=    0 fps=0.0 size=       0kB time=00:00:00.00 bitrate=N/A\r\n")},
                    {0, 0},
                    1,
                    true,
                    {QStringLiteral("  0 %")}},
        VerdictCase{"OwnPathEchoed",
                    {QStringLiteral("Input #0, wav, from '") + kOwnPath + QStringLiteral("':\r\n") + kDuration, kDone},
                    {0, 0},
                    0,
                    false,
                    {QStringLiteral("100 %")}}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

struct EndCase
{
    const char* name;
    bool withWindow;
    QString text;
    QString status;
    QList<int> counters; // finished, errors, aborted
    // How the runner saw the program end: aborted because its window closed; ended by itself.
    bool aborted = false;
    bool succeeded = true;
    QStringList arguments = {}; // a conversion's own, held against its output's length; empty: not judged
    QString message = {};       // the line before the closing banner; empty: none
};

void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.name;
}

class TheRunsEnd : public RunOutputTest, public ::testing::WithParamInterface<EndCase>
{};

TEST_P(TheRunsEnd, JudgesByTheRunsOwnRecord)
{
    // The output is there: the console text, and how the program ended, make the verdict.
    const EndCase& c = GetParam();
    // Closing the window automatically is turned off for every end case.
    m_host.State().bAutoClose = 0;
    const std::shared_ptr<HeadlessOutputSink> window = c.withWindow ? MakeWindow() : nullptr;
    const std::shared_ptr<RunOutput> output = MakeOutput(window);
    if (!c.arguments.isEmpty()) {
        // Only cases with arguments are judged by the output's length; the others skip
        // JudgeLengthOf.
        output->JudgeLengthOf(c.arguments);
    }
    output->OnOutputText(c.text);
    bool handled = false;
    const auto end =
        std::make_shared<RunEnd>(window, nullptr, output, &m_host, &m_rows, 0, true, [&handled, &c](bool aborted) {
            EXPECT_EQ(aborted, c.aborted);
            handled = true;
        });
    // The end is posted and handled through the event loop, so the test processes events until the
    // callback has run, for up to 5000 ms.
    end->PostFinished(c.aborted, c.succeeded, false);
    ASSERT_TRUE(m_host.ProcessEventsUntil([&handled]() { return handled; }, 5000));

    EXPECT_EQ(m_rows.Row(0).csStatus, c.status);
    EXPECT_EQ(RunCounters(m_host), c.counters);
    if (window) {
        EXPECT_TRUE(window->RunFinished());
        EXPECT_EQ(window->Lines().at(window->Lines().size() - 2), BannerOf(c.status));
        // The message of an early stop stands right before the banner; no other run shows one.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(window->Lines().filter(QStringLiteral("Ausgabe unvollständig")).isEmpty());
        } else {
            // The message is third from last, right before the banner, which is second from last.
            EXPECT_EQ(window->Lines().at(window->Lines().size() - 3), c.message);
        }
    }
}

// Reaching 12 of 60 s without "-t" gives "Fehler" and a message with decimal commas; an abort
// still gives "Abbruch"; "-t 12" placed after the input path makes 12 s the full length and gives
// "Fertig"; 59.5 of 60 s counts as whole; and an end by signal gives "Fehler" even when the text
// is complete.
INSTANTIATE_TEST_SUITE_P(
    Runs, TheRunsEnd,
    ::testing::Values(
        EndCase{"Finished", true, kDuration + kDone, QStringLiteral("Fertig"), {1, 0, 0}},
        EndCase{"FinishedWithoutWindow", false, kDuration + kDone, QStringLiteral("Fertig"), {1, 0, 0}},
        EndCase{
            "ErrorLine", true, kDuration + QStringLiteral("Error\r\n") + kDone, QStringLiteral("Fehler"), {0, 1, 0}},
        EndCase{"ErrorLineWithoutWindow",
                false,
                kDuration + QStringLiteral("Error\r\n") + kDone,
                QStringLiteral("Fehler"),
                {0, 1, 0}},
        EndCase{"NoDurationWithoutWindow", false, kDone, QStringLiteral("Fehler"), {0, 1, 0}},
        EndCase{"Aborted", true, kDuration + kDone, QStringLiteral("Abbruch"), {0, 0, 1}, true},
        EndCase{"EndedBySignal", true, kDuration + kDone, QStringLiteral("Fehler"), {0, 1, 0}, false, false},
        EndCase{"StoppedEarly",
                true,
                kMinute + kAtTwelve,
                QStringLiteral("Fehler"),
                {0, 1, 0},
                false,
                true,
                kPlainArguments,
                QStringLiteral("Ausgabe unvollständig: 12,0 s von 60,0 s")},
        EndCase{"StoppedEarlyWithoutWindow",
                false,
                kMinute + kAtTwelve,
                QStringLiteral("Fehler"),
                {0, 1, 0},
                false,
                true,
                kPlainArguments},
        EndCase{"StoppedEarlyAndAborted",
                true,
                kMinute + kAtTwelve,
                QStringLiteral("Abbruch"),
                {0, 0, 1},
                true,
                true,
                kPlainArguments},
        EndCase{"StoppedEarlyWithErrorLine",
                true,
                kMinute + QStringLiteral("Error while decoding\r\n") + kAtTwelve,
                QStringLiteral("Fehler"),
                {0, 1, 0},
                false,
                true,
                kPlainArguments,
                QStringLiteral("Ausgabe unvollständig: 12,0 s von 60,0 s")},
        EndCase{"ShortWithALengthLimit",
                true,
                kMinute + kAtTwelve,
                QStringLiteral("Fertig"),
                {1, 0, 0},
                false,
                true,
                kPlainArguments.mid(0, 3) + QStringList{QStringLiteral("-t"), QStringLiteral("12")} +
                    kPlainArguments.mid(3)},
        EndCase{"WholeLength",
                true,
                kMinute + QStringLiteral("size=  9kB time=00:00:59.50 bitrate=1\r\n"),
                QStringLiteral("Fertig"),
                {1, 0, 0},
                false,
                true,
                kPlainArguments}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

struct QueryCase
{
    const char* name;
    QString text;
    bool succeeded; // ended by itself
    QString banner;
};

void PrintTo(const QueryCase& c, std::ostream* out)
{
    *out << c.name;
}

class TheQuerysEnd : public RunOutputTest, public ::testing::WithParamInterface<QueryCase>
{};

TEST_P(TheQuerysEnd, SaysFertigUnlessItFailed)
{
    // The version query's text names no duration and no position: only an "Error" line or a crash fail it.
    const QueryCase& c = GetParam();
    const std::shared_ptr<HeadlessOutputSink> window = MakeWindow(false);
    // A query has no rows and row -1, so none of the counters can change.
    const auto output = std::make_shared<RunOutput>(window, &m_host, nullptr, -1, QStringList{});
    output->OnOutputText(c.text);
    bool handled = false;
    // false here, where conversion runs pass true.
    const auto end = std::make_shared<RunEnd>(window, nullptr, output, &m_host, nullptr, -1, false,
                                              [&handled](bool) { handled = true; });
    // The run is not aborted, and only c.succeeded varies, standing for an end by itself or by a
    // signal.
    end->PostFinished(false, c.succeeded, false);
    ASSERT_TRUE(m_host.ProcessEventsUntil([&handled]() { return handled; }, 5000));

    ASSERT_GE(window->Lines().size(), 2);
    EXPECT_EQ(window->Lines().at(window->Lines().size() - 2), BannerOf(c.banner));
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 0, 0}));
    // The query's window stays open after the banner.
    EXPECT_TRUE(window->IsOpen());
}

// A query fails only on an "Error" in its text, even in the unended last line, or on an end by
// signal; otherwise its banner says "Fertig".
INSTANTIATE_TEST_SUITE_P(
    Queries, TheQuerysEnd,
    ::testing::Values(QueryCase{"Version", QStringLiteral("ffmpeg version 5.1\nconfiguration: --x\n"), true,
                                QStringLiteral("Fertig")},
                      QueryCase{"ErrorInTheLastLine", QStringLiteral("ffmpeg version 5.1\nError loading"), true,
                                QStringLiteral("Fehler")},
                      QueryCase{"EndedBySignal", QStringLiteral("ffmpeg version 5.1\n"), false,
                                QStringLiteral("Fehler")}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

} // namespace
