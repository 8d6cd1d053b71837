// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that once ended wrongly: converters behind a wrapper, windows closed at the last moment, converters
// that cannot start, paths that look like the converter's own messages, and a job without slots.
#include "common/platform/MessageBox.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/CStartProg.h"
#include "main/input/InputRows.h"
#include "main/settings/AppSettings.h"
#include "resources/MainIds.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/engine/run/OneRowRunTest.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace enginetest;

namespace {

// Still running: a process that has ended but is not reaped yet (a zombie) counts as gone.
bool IsRunning(long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const qsizetype afterName = text.lastIndexOf(')');
    return afterName >= 0 && afterName + 2 < text.size() && text[afterName + 2] != 'Z';
}

bool EndsWithin(long pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (IsRunning(pid)) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        usleep(10000);
    }
    return true;
}

class EngineFaults;

struct RunFault
{
    const char* name;
    // Makes the run (and its files) and may set a hook on the host's windows.
    std::function<std::shared_ptr<THREAD_PARAM>(EngineFaults&)> make;
    QString status;
    QList<int> counters; // finished, errors, aborted
    // Looks at what the run left behind.
    std::function<void(EngineFaults&, const THREAD_PARAM&)> check;
};

void PrintTo(const RunFault& c, std::ostream* out)
{
    *out << c.name;
}

class EngineFaults : public OneRowRunTest, public ::testing::WithParamInterface<RunFault>
{
public:
    // The fake converter (or the given program) on an input file that names the fake's behaviour.
    std::shared_ptr<THREAD_PARAM> MakeFakeRun(const QString& behaviour, const QString& inputName,
                                              const QString& outputName, const QString& program = QString())
    {
        const QString input = Path(inputName);
        EXPECT_TRUE(WriteTextFile(input, behaviour + u'\n'));
        return MakeRun(program.isEmpty() ? FakeConverterPath() : program, input, Path(outputName));
    }
};

TEST_P(EngineFaults, StatusCountersAndWhatIsLeft)
{
    const RunFault& c = GetParam();
    m_host.State().bAutoClose = 1;
    const std::shared_ptr<THREAD_PARAM> run = c.make(*this);
    CStartProg runner;
    ASSERT_TRUE(RunToItsEnd(m_host, runner, run));
    m_host.ProcessEventsUntil([]() { return false; }, 30);

    EXPECT_EQ(m_host.RowStatusHistory(0).value(m_host.RowStatusHistory(0).size() - 1), c.status);
    EXPECT_EQ(RunCounters(m_host), c.counters);
    EXPECT_EQ(runner.IsAborted(), c.status == QStringLiteral("Abbruch"));
    if (c.check) {
        c.check(*this, *run);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EngineFaults,
    ::testing::Values(
        // The converter behind a wrapper script is the script's child: closing the window ends both.
        RunFault{"WrapperScriptsChildEndsWithTheAbort",
                 [](EngineFaults& t) {
                     const QString wrapper = t.Path(QStringLiteral("wrapper.sh"));
                     EXPECT_TRUE(WriteTextFile(
                         wrapper, QStringLiteral("#!/bin/sh\n\"%1\" \"$@\"\necho fertig\n").arg(FakeConverterPath())));
                     chmod(QFile::encodeName(wrapper).constData(), 0700);
                     t.m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
                         QTimer::singleShot(300, [window]() { window->CloseByUser(); });
                     });
                     return t.MakeFakeRun(QStringLiteral("silent"), QStringLiteral("in.wav"), QStringLiteral("out.wav"),
                                          wrapper);
                 },
                 QStringLiteral("Abbruch"),
                 {0, 0, 1},
                 [](EngineFaults&, const THREAD_PARAM& run) {
                     const long converter = RecordedPid(run.csOutputPath);
                     ASSERT_GT(converter, 0);
                     EXPECT_TRUE(EndsWithin(converter, 3000)) << "the wrapper's child still runs";
                 }},
        // The window is closed while the converter is silent, and the converter ends before the runner looks
        // at the window again.
        RunFault{"AWindowClosedJustBeforeTheEndIsAnAbort",
                 [](EngineFaults& t) {
                     const QByteArray fifo = QFile::encodeName(t.Path(QStringLiteral("in.wav.fifo")));
                     EXPECT_EQ(mkfifo(fifo.constData(), 0600), 0);
                     t.m_host.SetWindowOpenedHook([fifo](const std::shared_ptr<HeadlessOutputSink>& window) {
                         auto* poll = new QTimer;
                         QObject::connect(poll, &QTimer::timeout, [poll, window, fifo]() {
                             if (!window->Lines().contains(QStringLiteral("warte"))) {
                                 return;
                             }
                             poll->deleteLater();
                             window->CloseByUser();
                             // Lets the converter end at once. Without waiting: a converter that the closing
                             // has ended already never opens the FIFO, and this thread must not wait for it.
                             // Open for reading too: a converter that the closing ends between the opening and
                             // the writing would otherwise leave a FIFO without reader, whose write kills this
                             // process (SIGPIPE).
                             const int fd = open(fifo.constData(), O_RDWR | O_NONBLOCK);
                             if (fd >= 0) {
                                 EXPECT_EQ(write(fd, "x\n", 2), 2);
                                 close(fd);
                             }
                         });
                         poll->start(1);
                     });
                     return t.MakeFakeRun(QStringLiteral("waitfifo"), QStringLiteral("in.wav"),
                                          QStringLiteral("out.wav"));
                 },
                 QStringLiteral("Abbruch"),
                 {0, 0, 1},
                 {}},
        RunFault{"AConverterThatCannotStartIsAnError",
                 [](EngineFaults& t) {
                     return t.MakeRun(t.Path(QStringLiteral("fehlt")), t.Path(QStringLiteral("in.wav")),
                                      t.Path(QStringLiteral("out.wav")));
                 },
                 QStringLiteral("Fehler (Fehlercode = 2)"),
                 {0, 1, 0},
                 {}},
        // The converter echoes both paths ("from '…'", "to '…'"), and the window shows the command line.
        RunFault{"OwnPathsWithErrorAndDurationInThemWithTheFake",
                 [](EngineFaults& t) {
                     return t.MakeFakeRun(QStringLiteral("ok"),
                                          QStringLiteral("Trial and Error, Duration: 00:00:09.00.wav"),
                                          QStringLiteral("Error Duration: 00:00:09.00 aus.wav"));
                 },
                 QStringLiteral("Fertig"),
                 {1, 0, 0},
                 [](EngineFaults& t, const THREAD_PARAM&) {
                     EXPECT_TRUE(t.m_host.RowStatusHistory(0).contains(QStringLiteral(" 50 %")))
                         << t.m_host.RowStatusHistory(0).join(u'|').toStdString();
                 }},
        RunFault{"OwnPathsWithErrorAndDurationInThemWithFfmpeg",
                 [](EngineFaults& t) {
                     const QString input = t.Path(QStringLiteral("Trial and Error.wav"));
                     EXPECT_TRUE(MakeMedia(input, QStringLiteral("sine=f=440:d=0.4")));
                     return t.MakeRun(FfmpegPath(), input, t.Path(QStringLiteral("Duration: 00:00:09.00 Error.wav")));
                 },
                 QStringLiteral("Fertig"),
                 {1, 0, 0},
                 [](EngineFaults& t, const THREAD_PARAM& run) {
                     EXPECT_TRUE(QFile::exists(run.csOutputPath));
                     EXPECT_TRUE(t.m_host.RowStatusHistory(0).contains(QStringLiteral("100 %")))
                         << t.m_host.RowStatusHistory(0).join(u'|').toStdString();
                 }}),
    [](const ::testing::TestParamInfo<RunFault>& info) { return std::string(info.param.name); });

class BatchFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        UseSettingsIn(m_dir.path());
        WriteSetting(settings::kOutPath, m_dir.filePath(QStringLiteral("out")));
        const QString input = m_dir.filePath(QStringLiteral("a.in"));
        ASSERT_TRUE(WriteTextFile(input, QStringLiteral("ok\n")));
        AddFileRow(m_rows, input, m_dir.filePath(QStringLiteral("a.out")));
        m_start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y"));
        m_start.command.csConverterPath = FakeConverterPath();
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
    BatchScheduler m_scheduler{m_host};
    START_PARAM m_start;
};

TEST_F(BatchFaults, AJobWithoutSlotsStillRunsAndEnds)
{
    std::unique_ptr<JOB_PARAM> job = MakeJob(m_start, m_rows, m_host);
    job->nSlots = 0;
    ASSERT_TRUE(m_scheduler.Start(std::move(job)));
    ASSERT_TRUE(m_host.WaitForBatchEnd(10000));
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 0, 0}));
}

TEST_F(BatchFaults, AConverterThatCannotStartMakesAFailedBatch)
{
    m_start.command.csConverterPath = m_dir.filePath(QStringLiteral("fehlt"));
    m_host.State().bSound = 1;
    ASSERT_TRUE(m_scheduler.Start(MakeJob(m_start, m_rows, m_host)));
    ASSERT_TRUE(m_host.WaitForBatchEnd(10000));
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
    EXPECT_EQ(m_host.EndSounds(), QList<int>{IDR_WAVE_ERRORS});
    ASSERT_FALSE(m_host.MessageBoxes().isEmpty());
    const platform::MessageBoxRequest& statistic = m_host.MessageBoxes().last();
    EXPECT_TRUE(statistic.text.contains(QStringLiteral("\n1 Fehler\n"))) << statistic.text.toStdString();
    EXPECT_EQ(statistic.icon, platform::MsgIcon::Error);
}

} // namespace
