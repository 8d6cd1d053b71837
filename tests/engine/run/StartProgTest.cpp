// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/UiThread.h"
#include "main/engine/output/OutputParser.h"
#include "main/engine/run/CStartProg.h"
#include "main/input/InputRows.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/engine/run/OneRowRunTest.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace enginetest;

namespace {

// Row status texts the tests compare for exact equality, so they must match what the runner
// writes.
const QString kWorking = QStringLiteral("In Arbeit");
const QString kFinished = QStringLiteral("Fertig");
const QString kFailed = QStringLiteral("Fehler");
const QString kAborted = QStringLiteral("Abbruch");
// Equal to BannerOf(kFinished), which closes the text of a successful run.
const QString kBanner = QStringLiteral("************** Fertig **************");

// The banner line that closes the text of a run that ended so.
QString BannerOf(const QString& status)
{
    return QStringLiteral("************** %1 **************").arg(status);
}

// Builds on OneRowRunTest, whose host m_host and one-row list m_rows every test here inspects.
class StartProgTest : public OneRowRunTest
{
protected:
    // The fake converter on an input file that names its behaviour.
    std::shared_ptr<THREAD_PARAM> MakeFakeRun(const QString& behaviour)
    {
        // The behaviour word sits in the input's file name, among quotes and spaces, and is also
        // the file's content. Each run therefore also checks that such a path reaches the child as
        // one argument.
        const QString input = Path(QStringLiteral("-in \"") + behaviour + QStringLiteral("\" 1.wav"));
        EXPECT_TRUE(WriteTextFile(input, behaviour + u'\n'));
        // The output path carries the behaviour too. The test later reads back what the child
        // recorded there: its pid on the first line, then its arguments.
        return MakeRun(FakeConverterPath(), input, Path(behaviour + QStringLiteral(" out.wav")));
    }

    void RunOnce(CStartProg& runner, const std::shared_ptr<THREAD_PARAM>& run,
                 CStartProg::Mode mode = CStartProg::Mode::Conversion)
    {
        // A run that does not reach its end stops the test here. The mode is Conversion unless a
        // test passes another.
        ASSERT_TRUE(RunToItsEnd(m_host, runner, run, mode));
        // Let a posted close request arrive.
        m_host.ProcessEventsUntil([]() { return false; }, 30);
    }
};

// One row of the behaviour table: how the test converter is told to act, and what the row, the
// counters and the window must show afterwards.
struct FakeCase
{
    const char* behaviour;
    bool autoClose;
    QString status;
    QList<int> counters; // finished, errors, aborted
    bool windowStaysOpen;
    QString expectedLine; // a line the window must show; empty for none
};

// Gives each case its behaviour word as its name in gtest output, instead of a dump of the
// struct's bytes.
void PrintTo(const FakeCase& c, std::ostream* out)
{
    *out << c.behaviour;
}

class FakeConverterRuns : public StartProgTest, public ::testing::WithParamInterface<FakeCase>
{};

TEST_P(FakeConverterRuns, StatusCountersWindowAndArguments)
{
    const FakeCase& c = GetParam();
    // The host's flag is an int. In the table, only successful runs close their window when it is
    // set, and every failing case keeps its window open.
    m_host.State().bAutoClose = c.autoClose ? 1 : 0;
    const std::shared_ptr<THREAD_PARAM> run = MakeFakeRun(QString::fromLatin1(c.behaviour));
    CStartProg runner;
    RunOnce(runner, run);

    EXPECT_FALSE(runner.IsAborted());
    const QStringList statuses = m_host.RowStatusHistory(0);
    // At least the working status and a final status must have been written.
    ASSERT_GE(statuses.size(), 2);
    EXPECT_EQ(statuses.first(), kWorking);
    EXPECT_EQ(statuses.last(), c.status);
    EXPECT_EQ(m_rows.Row(0).csStatus, c.status);
    // Exactly one of the three counters moves for one run.
    EXPECT_EQ(RunCounters(m_host), c.counters);

    ASSERT_EQ(m_host.Windows().size(), 1u);
    const HeadlessOutputSink& window = *m_host.Windows().front();
    EXPECT_EQ(window.Title(), run->command.csTitle);
    EXPECT_EQ(window.IsOpen(), c.windowStaysOpen);
    EXPECT_TRUE(window.RunFinished());
    ASSERT_GE(window.Lines().size(), 3);
    // The window opens with the display form of the command and an empty line, before any
    // converter output.
    EXPECT_EQ(window.Lines().mid(0, 2), (QStringList{run->command.csDisplay, QString()}));
    // The banner is the next-to-last line, so exactly one line follows it.
    EXPECT_EQ(window.Lines().at(window.Lines().size() - 2), BannerOf(c.status));
    if (!c.expectedLine.isEmpty()) {
        // On failure, prints the window text joined with '|' so the missing line can be seen.
        EXPECT_TRUE(window.Lines().contains(c.expectedLine)) << window.Lines().join(u'|').toStdString();
    }

    // The child got every path as one argument, unchanged, and is gone (reaped, not a zombie).
    const QString recorded = ReadTextFile(run->csOutputPath);
    // Skips the recorded first line. The rest must be every argument after the program, one per
    // line and unchanged, which holds only if the quoted and spaced paths were neither split nor
    // altered.
    EXPECT_EQ(recorded.section(u'\n', 1), run->command.arguments.mid(1).join(u'\n') + u'\n');
    // The pid the child recorded must no longer exist.
    EXPECT_FALSE(ProcessExists(RecordedPid(run->csOutputPath)));
}

// ok appears twice, to cover both auto-close settings. na ends as finished and closes its window,
// so a duration of N/A alone does not fail a run. noduration, error and crash end as errors and
// keep their window. In utf8split the line with two-byte characters must arrive intact.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, FakeConverterRuns,
    ::testing::Values(
        FakeCase{"ok", true, QStringLiteral("Fertig"), {1, 0, 0}, false, {}},
        FakeCase{"ok", false, QStringLiteral("Fertig"), {1, 0, 0}, true, {}},
        FakeCase{"noduration", true, QStringLiteral("Fehler"), {0, 1, 0}, true, {}},
        FakeCase{"error",
                 true,
                 QStringLiteral("Fehler"),
                 {0, 1, 0},
                 true,
                 QStringLiteral("Error while decoding stream #0:0: Invalid data found when processing input")},
        FakeCase{
            "na", true, QStringLiteral("Fertig"), {1, 0, 0}, false, QStringLiteral("  Duration: N/A, bitrate: N/A")},
        FakeCase{"crash",
                 true,
                 QStringLiteral("Fehler"),
                 {0, 1, 0},
                 true,
                 QStringLiteral("size=       1kB time=00:00:01.00 bitrate=   8.0kbits/s speed=10x")},
        FakeCase{"utf8split",
                 true,
                 QStringLiteral("Fertig"),
                 {1, 0, 0},
                 false,
                 QStringLiteral("    title           : Größe")}),
    [](const ::testing::TestParamInfo<FakeCase>& info) {
        // Test names are the behaviour, plus _noAutoClose when auto-close is off, which keeps the
        // two ok cases apart.
        return std::string(info.param.behaviour) + (info.param.autoClose ? "" : "_noAutoClose");
    });

TEST_F(StartProgTest, ProgressReachesTheRowAndNotAvailableShowsAsNA)
{
    CStartProg runner;
    RunOnce(runner, MakeFakeRun(QStringLiteral("ok")));
    // The ok run reports 50 and 100 percent between the working and finished states, each padded
    // to three digits.
    EXPECT_EQ(m_host.RowStatusHistory(0),
              (QStringList{kWorking, QStringLiteral(" 50 %"), QStringLiteral("100 %"), kFinished}));

    // Clears the finished count left by the first run before a second run on the same runner and
    // host.
    m_host.State().nFinished = 0;
    RunOnce(runner, MakeFakeRun(QStringLiteral("na")));
    // The row history of the second run must contain progress that was not available, shown as
    // N/A.
    EXPECT_TRUE(m_host.RowStatusHistory(0).contains(QStringLiteral("N/A")));
}

class ClosingTheWindow : public StartProgTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ClosingTheWindow, AbortsTheRunAtOnce)
{
    // The fake prints its duration and then nothing (silent) or a progress line every 50 ms (chatty), for 30 s;
    // the user closes the window after 300 ms.
    m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
        // Closes the window from the UI thread's event loop 300 ms after it opens. The lambda
        // holds the window by shared pointer, so the window is still there when the timer fires.
        QTimer::singleShot(300, [window]() { window->CloseByUser(); });
    });
    const std::shared_ptr<THREAD_PARAM> run = MakeFakeRun(QString::fromLatin1(GetParam()));
    CStartProg runner;
    QElapsedTimer clock;
    clock.start();
    RunOnce(runner, run);

    // Far below the converter's 30 s, for both the silent converter, which gives no output to
    // react to, and the chatty one.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(runner.IsAborted());
    EXPECT_EQ(m_host.RowStatusHistory(0).last(), kAborted);
    // A close by the user counts as aborted, not as an error.
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 0, 1}));
    EXPECT_FALSE(ProcessExists(RecordedPid(run->csOutputPath))) << "the child is terminated and reaped";
}

INSTANTIATE_TEST_SUITE_P(Converters, ClosingTheWindow, ::testing::Values("silent", "chatty"));

TEST_F(StartProgTest, AFloodOfOutputArrivesWholeAndInOrder)
{
    CStartProg runner;
    RunOnce(runner, MakeFakeRun(QStringLiteral("flood")));
    EXPECT_EQ(m_rows.Row(0).csStatus, kFinished);
    ASSERT_EQ(m_host.Windows().size(), 1u);
    const QStringList& lines = m_host.Windows().front()->Lines();
    const qsizetype first = lines.indexOf(QStringLiteral("Zeile 00001 äöü"));
    ASSERT_GE(first, 0);
    // All 20000 numbered lines must follow the first one, in order.
    ASSERT_GE(lines.size(), first + 20000);
    for (int k = 0; k < 20000; ++k) {
        const QString expected = QStringLiteral("Zeile %1 äöü").arg(k + 1, 5, 10, QLatin1Char('0'));
        if (lines.at(first + k) != expected) {
            // FAIL ends the test at the first wrong line instead of reporting thousands.
            FAIL() << "line " << k + 1 << " reads " << lines.at(first + k).toStdString();
        }
    }
}

TEST_F(StartProgTest, ALineLongerThanAReadAndProgressLinesEndedByACarriageReturnArriveWhole)
{
    // The long line's two-byte characters straddle the read borders: none may be split into replacement
    // characters, and the line must arrive as one.
    CStartProg runner;
    RunOnce(runner, MakeFakeRun(QStringLiteral("longline")));
    EXPECT_EQ(m_rows.Row(0).csStatus, kFinished);
    ASSERT_EQ(m_host.Windows().size(), 1u);
    const QStringList& lines = m_host.Windows().front()->Lines();
    // Long, yet short enough to be shown whole (longer lines are shown cut around their middle).
    const QString longLine = u'x' + QString(10000, QChar(u'ä'));
    const qsizetype at = lines.indexOf(longLine);
    ASSERT_GE(at, 0) << "the long line is missing or split";
    ASSERT_GE(lines.size(), at + 5);
    // The three frame= lines right after the long line must each be a line of their own, although
    // the test name says a carriage return ended them.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(lines.at(at + k),
                  QStringLiteral("frame=   %1 fps=25 size=       1kB time=00:00:01.00 speed=10x").arg(k));
    }
    // The summary line follows the three progress lines.
    EXPECT_EQ(lines.at(at + 4), QStringLiteral("size=       2kB time=00:00:02.00 bitrate=   8.0kbits/s speed=10x"));
}

TEST_F(StartProgTest, ALineLongerThanSeveralReadsArrivesCutAroundItsMiddle)
{
    // 200005 bytes in one line: it spans several reads and several of the window's slices, its two-byte
    // characters straddle their borders, and it is shown as its first and last characters around " … ".
    CStartProg runner;
    RunOnce(runner, MakeFakeRun(QStringLiteral("hugeline")));
    EXPECT_EQ(m_rows.Row(0).csStatus, kFinished);
    ASSERT_EQ(m_host.Windows().size(), 1u);
    const QStringList& lines = m_host.Windows().front()->Lines();
    // With K = OutputParser::kLineKeep, the shown line keeps K characters from the start (x and
    // K-1 ä) and K from the end (K-4 ä and "Ende"), joined by " … ".
    const QString shown = u'x' + QString(OutputParser::kLineKeep - 1, QChar(u'ä')) + QStringLiteral(" … ") +
                          QString(OutputParser::kLineKeep - 4, QChar(u'ä')) + QStringLiteral("Ende");
    const qsizetype at = lines.indexOf(shown);
    ASSERT_GE(at, 0) << "the long line is missing, split or cut wrongly";
    ASSERT_GE(lines.size(), at + 5);
    // Only the third frame line and the summary are checked, at fixed offsets from the cut line.
    EXPECT_EQ(lines.at(at + 3), QStringLiteral("frame=   3 fps=25 size=       1kB time=00:00:01.00 speed=10x"));
    EXPECT_EQ(lines.at(at + 4), QStringLiteral("size=       2kB time=00:00:02.00 bitrate=   8.0kbits/s speed=10x"));
}

// A bound on text waiting for the window, and whether the converter still finishes while the UI
// thread takes no text.
struct BusyWindowCase
{
    const char* name;
    std::size_t maxPendingBytes; // how much text may wait for the window
    bool converterEndsWhileBusy;
};

void PrintTo(const BusyWindowCase& c, std::ostream* out)
{
    *out << c.name;
}

class AFloodWhileTheWindowIsBusy : public StartProgTest, public ::testing::WithParamInterface<BusyWindowCase>
{};

TEST_P(AFloodWhileTheWindowIsBusy, TheConverterWaitsOnlyBeyondTheBoundAndEveryLineArrivesBeforeTheEnd)
{
    // 200000 lines; once the window has opened, the UI thread takes no text for a while (as a window busy
    // with other work), then serves the run to its end.
    const std::shared_ptr<THREAD_PARAM> run = MakeFakeRun(QStringLiteral("bigflood"));
    // The runner gets its bound from the constructor.
    CStartProg runner(GetParam().maxPendingBytes);
    std::atomic<bool> done{false};
    const auto runEnded = std::make_shared<bool>(false); // shared: the end may come after a failed wait
    // Runs on a worker thread so that the main thread, acting as UI thread, can stop taking text.
    std::thread worker([&]() {
        runner.Run(run, CStartProg::Mode::Conversion, [runEnded](bool) { *runEnded = true; });
        done = true;
        // Posts an empty task so the waiting event loop gets an event and checks done again.
        platform::PostToUiThread([]() {});
    });
    // Events are processed only until the window exists. After that the main thread serves nothing
    // until the busy phase ends.
    ASSERT_TRUE(m_host.ProcessEventsUntil([&]() { return !m_host.Windows().empty(); }, 10000));

    QElapsedTimer busy;
    busy.start();
    long pid = 0;
    // Waits up to 5 s for the child to write its pid into the output file.
    while (pid <= 0 && busy.elapsed() < 5000) {
        pid = RecordedPid(run->csOutputPath);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    bool ended = false;
    // Long enough for the flood to end many times over when nothing holds it up.
    const qint64 busyMs = GetParam().converterEndsWhileBusy ? 10000 : 1500;
    // Polls whether the child has exited while no events are processed. The default bound lets it
    // exit within 10 s. The 256 KB bound must still hold it at 1.5 s, because the reader stops
    // taking its output.
    while (!ended && busy.elapsed() < busyMs) {
        ended = !ProcessExists(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(pid, 0);
    EXPECT_EQ(ended, GetParam().converterEndsWhileBusy);

    // Serving events again lets the waiting text drain, and Run returns on the worker.
    EXPECT_TRUE(m_host.ProcessEventsUntil([&]() { return done.load(); }, 60000));
    worker.join();
    // The end callback runs only while events are processed, so the test keeps processing until it
    // has set runEnded.
    ASSERT_TRUE(m_host.ProcessEventsUntil([&]() { return *runEnded; }, 60000)) << "the run's end was not handled";
    // Beyond the bound the reader waited: what was waiting never grew past it by more than one read.
    EXPECT_LE(runner.PeakPendingBytes(), GetParam().maxPendingBytes + 4096 * sizeof(QChar));

    const QStringList& lines = m_host.Windows().front()->Lines();
    // Six-digit numbering here: Zeile 000001 up to Zeile 200000.
    const qsizetype first = lines.indexOf(QStringLiteral("Zeile 000001"));
    ASSERT_GE(first, 0);
    ASSERT_GE(lines.size(), first + 200000);
    for (int k = 0; k < 200000; ++k) {
        if (lines.at(first + k) != QStringLiteral("Zeile %1").arg(k + 1, 6, 10, QLatin1Char('0'))) {
            FAIL() << "line " << k + 1 << " reads " << lines.at(first + k).toStdString();
        }
    }
    // The closing banner ends the text: nothing arrived after the end.
    EXPECT_EQ(lines.mid(first + 200000),
              (QStringList{QStringLiteral("size=       2kB time=00:00:02.00 bitrate=   8.0kbits/s speed=10x"),
                           QString(), kBanner, QString()}));
    const QStringList statuses = m_host.RowStatusHistory(0);
    // The row's last two statuses are full progress, then finished.
    EXPECT_EQ(statuses.mid(statuses.size() - 2), (QStringList{QStringLiteral("100 %"), kFinished}));
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Bounds, AFloodWhileTheWindowIsBusy,
                         ::testing::Values(BusyWindowCase{"default", OutputChannel::kDefaultMaxPendingBytes, true},
                                           BusyWindowCase{"small", 256 * 1024, false}),
                         [](const ::testing::TestParamInfo<BusyWindowCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StartProgTest, WithoutAWindowTheRunIsAbortedOnItsFirstOutput)
{
    // The host creates no window. As the test name says, the run is then aborted at its first
    // output.
    m_host.SetWindowCreationFails(true);
    const std::shared_ptr<THREAD_PARAM> run = MakeFakeRun(QStringLiteral("ok"));
    CStartProg runner;
    RunOnce(runner, run);
    EXPECT_TRUE(runner.IsAborted());
    EXPECT_EQ(m_rows.Row(0).csStatus, kAborted);
    // This abort counts like a close by the user, not as an error.
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 0, 1}));
}

// A way for starting the program to fail, and the errno the row must show.
struct StartFailure
{
    const char* name;
    int code;
};

void PrintTo(const StartFailure& c, std::ostream* out)
{
    *out << c.name;
}

class StartFailures : public StartProgTest, public ::testing::WithParamInterface<StartFailure>
{};

TEST_P(StartFailures, RowShowsTheErrorCodeAndCountsAnError)
{
    const StartFailure& c = GetParam();
    const std::string name = c.name;
    // By default the program is a path in the test folder that does not exist, which the table
    // pairs with ENOENT.
    QString program = Path(QStringLiteral("no converter here"));
    if (name == "NotExecutable") {
        program = Path(QStringLiteral("not executable"));
        // Unlike the next case, there is no chmod here, and the table expects EACCES.
        ASSERT_TRUE(WriteTextFile(program, QStringLiteral("#!/bin/sh\n")));
    } else if (name == "NoProgramFormat") {
        // Executable, but neither a program nor a script: only the exec itself can fail.
        program = Path(QStringLiteral("no program"));
        ASSERT_TRUE(WriteTextFile(program, QStringLiteral("\x01\x02 kein Programm\n")));
        // 0755 makes the file executable, so the failure comes from its content.
        ASSERT_EQ(chmod(QFile::encodeName(program).constData(), 0755), 0);
    } else if (name == "AFolder") {
        // An empty name gives a folder path; the table expects EACCES.
        program = Path(QString());
    }
    const std::shared_ptr<THREAD_PARAM> run =
        MakeRun(program, Path(QStringLiteral("in.wav")), Path(QStringLiteral("out.wav")));
    if (std::string(c.name) == "EmptyArgumentList") {
        // No arguments at all, not even the program, must fail like a missing program, with
        // ENOENT.
        run->command.arguments.clear();
    }
    CStartProg runner;
    RunOnce(runner, run);

    EXPECT_EQ(m_host.RowStatusHistory(0),
              (QStringList{kWorking, QStringLiteral("Fehler (Fehlercode = %1)").arg(c.code)}));
    // Exactly one message box is shown, with this text.
    EXPECT_EQ(m_host.MessageBoxTexts(), QStringList{QStringLiteral("Create process failed with")});
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
    EXPECT_FALSE(runner.IsAborted());
    ASSERT_EQ(m_host.Windows().size(), 1u);
    // The window was opened before the start failed, so it exists but holds only the command line
    // and the empty line.
    EXPECT_EQ(m_host.Windows().front()->Lines(), (QStringList{run->command.csDisplay, QString()}))
        << "the window shows only the command line";
    EXPECT_FALSE(m_host.Windows().front()->RunFinished()) << "no end-of-output for a run that never started";
}

INSTANTIATE_TEST_SUITE_P(Programs, StartFailures,
                         ::testing::Values(StartFailure{"MissingProgram", ENOENT},
                                           StartFailure{"NotExecutable", EACCES},
                                           StartFailure{"NoProgramFormat", ENOEXEC}, StartFailure{"AFolder", EACCES},
                                           StartFailure{"EmptyArgumentList", ENOENT}),
                         [](const ::testing::TestParamInfo<StartFailure>& info) { return info.param.name; });

TEST_F(StartProgTest, TheConverterInheritsNothingButItsPipe)
{
    // What the program may have set up by the time a run starts: SIGPIPE ignored, a handler of its own, a
    // signal blocked in the starting thread and a descriptor without close-on-exec.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousPipe = {};
    // The old disposition is kept for restoring after the run, since other tests share this
    // process.
    sigaction(SIGPIPE, &ignore, &previousPipe);
    struct sigaction handler = {};
    // The unary + turns the lambda without captures into a plain function pointer for sa_handler.
    handler.sa_handler = +[](int) {};
    struct sigaction previousUsr1 = {};
    sigaction(SIGUSR1, &handler, &previousUsr1);
    sigset_t usr2;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    sigset_t previousMask;
    pthread_sigmask(SIG_BLOCK, &usr2, &previousMask); // the runner's thread starts with this mask
    // Opened without O_CLOEXEC, so a plain exec would hand it on to the child.
    const int stray = open("/dev/null", O_RDONLY);
    ASSERT_GE(stray, 0);

    const QString report = Path(QStringLiteral("bericht.txt"));
    CStartProg runner;
    // START_PROBE_PATH names the probe, which writes its report to its last argument: the output
    // path given to MakeRun.
    RunOnce(runner, MakeRun(QStringLiteral(START_PROBE_PATH), Path(QStringLiteral("in.wav")), report));

    // Restores the settings in reverse order before any assertion can end the test early.
    close(stray);
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    sigaction(SIGUSR1, &previousUsr1, nullptr);
    sigaction(SIGPIPE, &previousPipe, nullptr);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the probe did not run";
    // SkipEmptyParts drops the empty piece after the last newline. The child must lead its own
    // process group, read /dev/null as stdin, hold no descriptor above 2, block no signal, and
    // find SIGPIPE and SIGUSR1 at their defaults.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("own-group=1"), QStringLiteral("stdin=/dev/null"),
                           QStringLiteral("descriptors="), QStringLiteral("blocked=0"),
                           QStringLiteral("sigpipe=default"), QStringLiteral("sigusr1=default")}));
}

TEST_F(StartProgTest, NoDescriptorOrChildIsLeftOnAnyPath)
{
    CStartProg runner;
    RunOnce(runner, MakeFakeRun(QStringLiteral("ok"))); // lets the threads and queues settle
    // Counted after a first run, so the baseline includes whatever the runner keeps open between
    // runs.
    const int before = OpenDescriptorCount();

    RunOnce(runner, MakeFakeRun(QStringLiteral("ok")));
    RunOnce(runner, MakeFakeRun(QStringLiteral("crash")));
    // A program that does not exist, with an empty input path, takes the start-failure path.
    RunOnce(runner, MakeRun(Path(QStringLiteral("missing")), QString(), Path(QStringLiteral("x"))));
    // The silent run that follows is closed by the user after 150 ms, which takes the abort path.
    m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
        QTimer::singleShot(150, [window]() { window->CloseByUser(); });
    });
    const std::shared_ptr<THREAD_PARAM> silent = MakeFakeRun(QStringLiteral("silent"));
    RunOnce(runner, silent);

    // Success, crash, start failure and abort together must leave the descriptor count where it
    // was.
    EXPECT_EQ(OpenDescriptorCount(), before);
    EXPECT_FALSE(ProcessExists(RecordedPid(silent->csOutputPath)));
}

TEST_F(StartProgTest, RealConverterConvertsAndReportsProgress)
{
    const QString input = Path(QStringLiteral("tone -a.wav"));
    // The input is a generated 0.4 s tone, in a file whose name holds a space and a dash.
    ASSERT_TRUE(MakeMedia(input, QStringLiteral("sine=f=440:d=0.4")));
    const std::shared_ptr<THREAD_PARAM> run = MakeRun(FfmpegPath(), input, Path(QStringLiteral("Ergebnis 1.wav")));
    // Inserted before the output path, which is the last argument, this asks for an 8000 Hz
    // output.
    run->command.arguments.insert(run->command.arguments.size() - 1, QStringLiteral("-ar"));
    run->command.arguments.insert(run->command.arguments.size() - 1, QStringLiteral("8000"));
    CStartProg runner;
    RunOnce(runner, run);

    EXPECT_EQ(m_host.RowStatusHistory(0).first(), kWorking);
    EXPECT_EQ(m_host.RowStatusHistory(0).last(), kFinished);
    EXPECT_TRUE(m_host.RowStatusHistory(0).contains(QStringLiteral("100 %")));
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 0, 0}));
    EXPECT_TRUE(QFile::exists(run->csOutputPath));
    EXPECT_FALSE(m_host.Windows().front()->IsOpen()) << "auto-close after success";
}

TEST_F(StartProgTest, AConversionWhoseOutputIsGoneAtItsEndFails)
{
    const std::shared_ptr<THREAD_PARAM> run = MakeFakeRun(QStringLiteral("vanish"));
    CStartProg runner;
    RunOnce(runner, run);

    // The vanish behaviour leaves no output file behind.
    EXPECT_FALSE(QFile::exists(run->csOutputPath));
    EXPECT_EQ(m_host.RowStatusHistory(0).last(), kFailed);
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
    // The missing output alone decides the error, and the window stays open as for any failure.
    EXPECT_TRUE(m_host.Windows().front()->IsOpen()) << "a failed run keeps its window";
}

TEST_F(StartProgTest, RealConverterWhoseOutputFolderIsRemovedDuringTheRunFails)
{
    const QString input = Path(QStringLiteral("Ton.wav"));
    ASSERT_TRUE(MakeMedia(input, QStringLiteral("sine=f=440:d=3")));
    const QString folder = Path(QStringLiteral("Ziel"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::shared_ptr<THREAD_PARAM> run = MakeRun(FfmpegPath(), input, folder + QStringLiteral("/Ton.wav"));
    // Read at the input's own pace, so that the run lasts long enough to lose its folder.
    run->command.arguments.insert(1, QStringLiteral("-re"));

    std::atomic<bool> removed{false};
    std::thread remover([&]() {
        QElapsedTimer timer;
        timer.start();
        // Waits up to 20 s for the converter to create its output, then removes the whole folder
        // under it.
        while (!QFile::exists(run->csOutputPath) && timer.elapsed() < 20000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        removed = QDir(folder).removeRecursively();
    });
    CStartProg runner;
    RunOnce(runner, run);
    remover.join();

    // Unless the folder really was removed, the rest says nothing about the runner.
    ASSERT_TRUE(removed.load());
    const HeadlessOutputSink& window = *m_host.Windows().front();
    // The console text reads like a complete conversion.
    EXPECT_TRUE(window.Lines().join(u'\n').contains(QStringLiteral("Duration: 00:00:03.00")))
        << window.Lines().join(u'|').toStdString();
    // A run whose output folder disappeared ends as an error even though its text looks complete.
    EXPECT_EQ(m_host.RowStatusHistory(0).last(), kFailed);
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
}

TEST_F(StartProgTest, RealConverterPictureSeriesIsDoneWithItsPictures)
{
    const QString input = Path(QStringLiteral("Clip.mkv"));
    ASSERT_TRUE(MakeMedia(input, QStringLiteral("testsrc=s=32x32:d=0.2:r=10")));
    // The output path is a numbered pattern, not one file. The run must still end as finished,
    // with its first picture written.
    const std::shared_ptr<THREAD_PARAM> run = MakeRun(FfmpegPath(), input, Path(QStringLiteral("bild_%04d.png")));
    CStartProg runner;
    RunOnce(runner, run);

    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("bild_0001.png"))));
    EXPECT_EQ(m_host.RowStatusHistory(0).last(), kFinished);
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 0, 0}));
}

TEST_F(StartProgTest, RealConverterReadsTheDurationOfAnInputOfHundredHours)
{
    // A list that the converter reads as one input of 100 hours and 5 seconds, of which one second is there: the
    // run stopped that far short of what its input claims.
    ASSERT_TRUE(MakeMedia(Path(QStringLiteral("kurz.mpg")), QStringLiteral("testsrc=s=32x32:d=1:r=25")));
    const QString input = Path(QStringLiteral("lang.ffconcat"));
    // 360005 s is 100 h 0 min 5 s, the length the list claims for a file that lasts 1 s.
    ASSERT_TRUE(WriteTextFile(input, QStringLiteral("ffconcat version 1.0\nfile 'kurz.mpg'\nduration 360005\n")));
    const std::shared_ptr<THREAD_PARAM> run = MakeRun(FfmpegPath(), input, Path(QStringLiteral("Lang.mpg")));
    CStartProg runner;
    RunOnce(runner, run);

    const HeadlessOutputSink& window = *m_host.Windows().front();
    EXPECT_TRUE(window.Lines().join(u'\n').contains(QStringLiteral("Duration: 100:00:05.00")))
        << window.Lines().join(u'|').toStdString();
    ASSERT_GE(window.Lines().size(), 3);
    // The line before the banner ends with the claimed 360005,0 s, written with a decimal comma.
    EXPECT_TRUE(window.Lines().at(window.Lines().size() - 3).endsWith(QStringLiteral(" s von 360005,0 s")))
        << window.Lines().join(u'|').toStdString();
    // Stopping that far short of the claimed length fails the run.
    EXPECT_EQ(m_host.RowStatusHistory(0).last(), kFailed);
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
}

TEST_F(StartProgTest, VersionQueryTouchesNoRowOrCounterAndKeepsItsWindow)
{
    // Built by hand, since a version query has no input, no output path and no row.
    auto run = std::make_shared<THREAD_PARAM>();
    run->command.arguments = QStringList{FfmpegPath(), QStringLiteral("-version")};
    run->command.csDisplay = DisplayText({FfmpegPath()}) + QStringLiteral(" -version");
    run->command.csTitle = QStringLiteral("Version");
    run->pMainDlg = &m_host;
    CStartProg runner;
    runner.Run(run, CStartProg::Mode::Version); // on the UI thread, as the settings page does
    m_host.ProcessEventsUntil([]() { return false; }, 30);

    // Version mode writes no row status and moves no counter.
    EXPECT_TRUE(m_host.RowStatusHistory(0).isEmpty());
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 0, 0}));
    ASSERT_EQ(m_host.Windows().size(), 1u);
    const HeadlessOutputSink& window = *m_host.Windows().front();
    EXPECT_EQ(window.Title(), QStringLiteral("Version"));
    // The window stays open after the query, unlike after a successful conversion with auto-close.
    EXPECT_TRUE(window.IsOpen());
    ASSERT_GE(window.Lines().size(), 3);
    EXPECT_TRUE(window.Lines().at(2).startsWith(QStringLiteral("ffmpeg version")))
        << window.Lines().at(2).toStdString();
}

// A real conversion of a 20-second input, whole or cut in its middle, and how its end is told.
struct LengthCase
{
    const char* name;
    bool truncated;            // the input cut to half its size: the converter reads half of it and exits 0
    QStringList inputOptions;  // before "-i"
    QStringList outputOptions; // before the output path
    bool closedByUser;         // the user closes the window during the run
    QString status;
    QList<int> counters; // finished, errors, aborted
    bool incomplete;     // the window's text names both times before the banner
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.name;
}

class RealConverterEnds : public StartProgTest, public ::testing::WithParamInterface<LengthCase>
{};

TEST_P(RealConverterEnds, WithTheVerdictInTheRowAndInTheWindowsText)
{
    const LengthCase& c = GetParam();
    // A Matroska file names its duration in its header; cut in half, it is read up to the cut without a word.
    const QString input = Path(QStringLiteral("Ton 20 s.mkv"));
    // A 20 s tone at 8 kHz, stored as 16-bit PCM in Matroska, so the header states 20 s.
    ASSERT_TRUE(MakeMedia(input, QStringLiteral("sine=f=440:d=20:sample_rate=8000"),
                          {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")}));
    if (c.truncated) {
        QFile file(input);
        // Halving the file leaves roughly the first 10 s of audio.
        ASSERT_TRUE(file.resize(file.size() / 2));
        // What the rule stands on: the converter reads the cut file to its cut and exits 0.
        QProcess check;
        // Decodes the cut file to null output and requires a normal exit with code 0.
        check.start(FfmpegPath(), {QStringLiteral("-nostdin"), QStringLiteral("-i"), input, QStringLiteral("-f"),
                                   QStringLiteral("null"), QStringLiteral("-")});
        ASSERT_TRUE(check.waitForFinished(20000));
        ASSERT_EQ(check.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(check.exitCode(), 0);
    }
    if (c.closedByUser) {
        // The user closes the window once it shows the first progress, however long the converter took to start.
        m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
            // A timer on the heap checks the window every 20 ms. Once a time= line shows, it
            // schedules its own deletion and closes the window.
            auto* timer = new QTimer;
            QObject::connect(timer, &QTimer::timeout, [timer, window]() {
                if (!window->Lines().filter(QStringLiteral("time=")).isEmpty()) {
                    timer->deleteLater();
                    window->CloseByUser();
                }
            });
            timer->start(20);
        });
    }
    const std::shared_ptr<THREAD_PARAM> run = MakeRun(FfmpegPath(), input, Path(QStringLiteral("Ton.wav")));
    QStringList& arguments = run->command.arguments;
    for (const QString& option : c.inputOptions) {
        // Each input option goes just before -i, so it applies to the input.
        arguments.insert(arguments.indexOf(QStringLiteral("-i")), option);
    }
    for (const QString& option : c.outputOptions) {
        // Each output option goes just before the output path, the last argument.
        arguments.insert(arguments.size() - 1, option);
    }
    CStartProg runner;
    RunOnce(runner, run);

    EXPECT_EQ(m_host.RowStatusHistory(0).last(), c.status);
    EXPECT_EQ(RunCounters(m_host), c.counters);
    const QStringList& lines = m_host.Windows().front()->Lines();
    const QString text = lines.join(u'|');
    // Every case, the aborted one included, shows the input's full 20 s duration.
    EXPECT_TRUE(text.contains(QStringLiteral("Duration: 00:00:20.00"))) << text.toStdString();
    // This message marks a run that stopped short of its input.
    const QStringList messages = lines.filter(QStringLiteral("Ausgabe unvollständig"));
    const QStringList banners = lines.filter(QStringLiteral("**************"));
    if (c.closedByUser) {
        // The window went with its run: the row alone tells the end, and the window never told another.
        EXPECT_TRUE(messages.isEmpty()) << text.toStdString();
        EXPECT_TRUE(banners.isEmpty()) << text.toStdString();
        return;
    }
    ASSERT_GE(lines.size(), 3);
    // Exactly one banner, naming this run's status.
    EXPECT_EQ(banners, QStringList{BannerOf(c.status)});
    EXPECT_EQ(lines.at(lines.size() - 2), BannerOf(c.status));
    EXPECT_TRUE(lines.filter(QStringLiteral("Error")).isEmpty()) << "only the length fails the cut file";
    if (!c.incomplete) {
        EXPECT_TRUE(messages.isEmpty()) << text.toStdString();
        return;
    }
    // An incomplete run gets exactly one such message, on the line just above the banner.
    ASSERT_EQ(messages.size(), 1) << text.toStdString();
    EXPECT_EQ(lines.at(lines.size() - 3), messages.front());
    // The converter got about half way: the time it reached, and the input's duration.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Ausgabe unvollständig: (\\d+),(\\d) s von 20,0 s$"))
            .match(messages.front());
    ASSERT_TRUE(match.hasMatch()) << messages.front().toStdString();
    // The whole seconds reached must lie between 7 and 13, around the cut at 10 of the 20 s.
    EXPECT_GE(match.captured(1).toInt(), 7);
    EXPECT_LE(match.captured(1).toInt(), 13);
}

// With -t 2 even the cut file ends as finished, because the 2 s asked for lie before the cut.
// Without a limit the cut file ends as an error. ClosedDuringTheRun reads with -re, so the run is
// still going when the first progress line triggers the close.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RealConverterEnds,
    ::testing::Values(LengthCase{"Whole", false, {}, {}, false, QStringLiteral("Fertig"), {1, 0, 0}, false},
                      LengthCase{"CutInItsMiddle", true, {}, {}, false, QStringLiteral("Fehler"), {0, 1, 0}, true},
                      LengthCase{"WholeWithALengthLimit",
                                 false,
                                 {},
                                 {QStringLiteral("-t"), QStringLiteral("2")},
                                 false,
                                 QStringLiteral("Fertig"),
                                 {1, 0, 0},
                                 false},
                      LengthCase{"CutWithALengthLimit",
                                 true,
                                 {},
                                 {QStringLiteral("-t"), QStringLiteral("2")},
                                 false,
                                 QStringLiteral("Fertig"),
                                 {1, 0, 0},
                                 false},
                      LengthCase{"ClosedDuringTheRun",
                                 false,
                                 {QStringLiteral("-re")},
                                 {},
                                 true,
                                 QStringLiteral("Abbruch"),
                                 {0, 0, 1},
                                 false}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

} // namespace
