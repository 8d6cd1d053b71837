// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run and a batch wait for the window thread only while a window opens: a run's end and a batch's end are
// posted, so a blocked window thread holds up neither, and their effects arrive in order once it runs again.
#include "common/platform/MessageBox.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/CStartProg.h"
#include "main/input/InputRows.h"
#include "main/settings/AppSettings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/engine/run/OneRowRunTest.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace enginetest;

namespace {

const QString kWorking = QStringLiteral("In Arbeit");
const QString kBanner = QStringLiteral("************** Fertig **************");

// Waits on this thread, taking no events, until done() holds or timeoutMs have passed: a window thread that is
// busy elsewhere. Returns done().
bool HoldThreadUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

int ThreadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

struct BlockedEnd
{
    const char* name;
    bool programMissing;
    QStringList statuses; // the row's statuses once the window thread runs again
    QList<int> counters;  // finished, errors, aborted
    QStringList boxes;
};

void PrintTo(const BlockedEnd& c, std::ostream* out)
{
    *out << c.name;
}

class ABlockedWindowThread : public OneRowRunTest, public ::testing::WithParamInterface<BlockedEnd>
{};

TEST_P(ABlockedWindowThread, HoldsUpNoRunsEndWhoseEffectsFollowInOrder)
{
    const BlockedEnd& c = GetParam();
    const QString input = Path(QStringLiteral("in.wav"));
    ASSERT_TRUE(WriteTextFile(input, QStringLiteral("ok\n")));
    const QString program = c.programMissing ? Path(QStringLiteral("fehlt")) : FakeConverterPath();
    const std::shared_ptr<THREAD_PARAM> run = MakeRun(program, input, Path(QStringLiteral("out.wav")));

    CStartProg runner;
    std::atomic<bool> returned{false};
    const auto ended = std::make_shared<bool>(false);
    std::thread worker([&]() {
        runner.Run(run, CStartProg::Mode::Conversion, [ended](bool) { *ended = true; });
        returned = true;
    });
    // The window opens in the one call that waits for this thread; after it this thread takes no events.
    ASSERT_TRUE(m_host.ProcessEventsUntil([this]() { return !m_host.Windows().empty(); }, 10000));
    const bool returnedWhileBlocked = HoldThreadUntil([&]() { return returned.load(); }, 10000);

    EXPECT_TRUE(returnedWhileBlocked) << "the runner waited for the window thread";
    EXPECT_EQ(m_host.RowStatusHistory(0), QStringList{kWorking}) << "nothing may arrive while the thread is held";
    EXPECT_TRUE(m_host.MessageBoxes().isEmpty());
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 0, 0}));

    ASSERT_TRUE(m_host.ProcessEventsUntil([ended]() { return *ended; }, 20000));
    worker.join();
    EXPECT_EQ(m_host.RowStatusHistory(0), c.statuses);
    EXPECT_EQ(RunCounters(m_host), c.counters);
    EXPECT_EQ(m_host.MessageBoxTexts(), c.boxes);
    const HeadlessOutputSink& window = *m_host.Windows().front();
    if (!c.programMissing) {
        // The end came behind every text: the banner closes the window's text.
        ASSERT_GE(window.Lines().size(), 2);
        EXPECT_EQ(window.Lines().at(window.Lines().size() - 2), kBanner);
    } else {
        EXPECT_FALSE(window.RunFinished());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ABlockedWindowThread,
                         ::testing::Values(BlockedEnd{"Finished",
                                                      false,
                                                      {kWorking, QStringLiteral(" 50 %"), QStringLiteral("100 %"),
                                                       QStringLiteral("Fertig")},
                                                      {1, 0, 0},
                                                      {}},
                                           BlockedEnd{"ProgramMissing",
                                                      true,
                                                      {kWorking, QStringLiteral("Fehler (Fehlercode = 2)")},
                                                      {0, 1, 0},
                                                      {QStringLiteral("Create process failed with")}}),
                         [](const ::testing::TestParamInfo<BlockedEnd>& info) { return std::string(info.param.name); });

TEST(ABlockedWindowThreadInABatch, HoldsUpNoThreadWhileTheStatisticWaitsForItsUser)
{
    InstallMainStrings();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UseSettingsIn(dir.path());
    WriteSetting(settings::kOutPath, dir.filePath(QStringLiteral("out")));
    HeadlessHost host;
    host.State().bSound = 1;
    InputRows rows;
    const QString input = dir.filePath(QStringLiteral("a.in"));
    ASSERT_TRUE(WriteTextFile(input, QStringLiteral("ok\n")));
    AddFileRow(rows, input, dir.filePath(QStringLiteral("a.out")));
    START_PARAM start;
    start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y"));
    start.command.csConverterPath = FakeConverterPath();
    BatchScheduler scheduler(host);

    // The user reads the statistic for as long as the batch's threads take to end; the host records the box.
    const platform::MessageBoxHandler record = platform::SetMessageBoxHandler({});
    const int threadsBefore = ThreadCount();
    bool threadsEndedMeanwhile = false;
    platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        threadsEndedMeanwhile = HoldThreadUntil([threadsBefore]() { return ThreadCount() <= threadsBefore; }, 10000);
        return record(request);
    });
    const bool started = scheduler.Start(MakeJob(start, rows, host));
    const bool ended = started && host.WaitForBatchEnd(30000);
    platform::SetMessageBoxHandler(record);
    ASSERT_TRUE(ended);

    EXPECT_TRUE(threadsEndedMeanwhile) << "a thread of the batch waited for the statistic";
    // The end arrives after the run's end and in one piece, the statistic before the last call.
    EXPECT_EQ(rows.Row(0).csStatus, QStringLiteral("Fertig"));
    const QStringList& events = host.Events();
    ASSERT_GE(events.size(), 5);
    EXPECT_EQ(
        events.mid(events.size() - 5),
        (QStringList{QStringLiteral("status bar "), QStringLiteral("start buttons on"), QStringLiteral("sound 140"),
                     QStringLiteral("box Statistik: 1 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) "
                                    "abgebrochen"),
                     QStringLiteral("batch ended")}));
}

} // namespace
