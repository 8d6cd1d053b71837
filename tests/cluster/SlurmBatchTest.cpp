// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputRows.h"
#include "main/naming/DateCorrection.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "tests/cluster/SlurmTestSupport.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

using namespace enginetest;
using namespace slurmtest;

namespace {

// Batches through the one-machine Slurm with the real converter (and, for runs that the real one cannot be
// made to produce, the fake one), in a window-less host.
class SlurmBatch : public ::testing::Test
{
protected:
    // Skips with PrepareLocalCluster's reason when no one-machine Slurm answers; otherwise
    // installs the strings and keeps the settings file and the output folder "aus" inside m_dir,
    // so every run writes only there.
    void SetUp() override
    {
        const QString reason = PrepareLocalCluster();
        if (!reason.isEmpty()) {
            GTEST_SKIP() << reason.toStdString();
        }
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        UseSettingsIn(m_dir.path());
        WriteSetting(settings::kOutPath, Path(QStringLiteral("aus")));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Starts the job through the scheduler and blocks until the host reports the batch's end; the
    // default wait is 120 seconds, and a timeout fails the test.
    void RunBatch(const START_PARAM& start, int timeoutMs = 120000)
    {
        ASSERT_TRUE(m_scheduler.Start(MakeJob(start, m_rows, m_host)));
        ASSERT_TRUE(m_host.WaitForBatchEnd(timeoutMs));
    }

    // Prepares a batch of tiny sound files to WAV as "Start" does.
    START_PARAM PrepareWavBatch(int files)
    {
        // File k is a 0.3 second sine at 300 + 100·k Hz in an MPEG-TS container, e.g. "Ton 2.mts"
        // at 500 Hz, so the inputs differ; PrepareRun then builds the start parameters from the
        // WAV panel.
        WriteSetting(settings::kConverterPath, FfmpegPath());
        for (int k = 0; k < files; ++k) {
            const QString input = Path(QStringLiteral("Ton %1.mts").arg(k));
            EXPECT_TRUE(MakeMedia(input, QStringLiteral("sine=f=%1:d=0.3").arg(300 + 100 * k),
                                  {QStringLiteral("-f"), QStringLiteral("mpegts")}));
            AddFileRow(m_rows, input);
        }
        const PanelValues panel = WavPanel();
        START_PARAM start;
        EXPECT_TRUE(PrepareRun(m_host, m_rows, panel, &start));
        return start;
    }

    // Each behaviour word becomes the one line of an input file, and each row gets the explicit
    // output aus/rowK.out; the start uses the fake converter with " -y" as its arguments and does
    // not go through PrepareRun.
    START_PARAM FakeStart(const QStringList& behaviours)
    {
        for (int k = 0; k < behaviours.size(); ++k) {
            const QString input = Path(QStringLiteral("row%1.in").arg(k));
            EXPECT_TRUE(WriteTextFile(input, behaviours[k] + u'\n'));
            AddFileRow(m_rows, input, Path(QStringLiteral("aus/row%1.out").arg(k)));
        }
        START_PARAM start;
        start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y"));
        start.command.csConverterPath = FakeConverterPath();
        return start;
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
    // The scheduler takes m_host in its constructor, so it is declared after it: members are built
    // in declaration order.
    BatchScheduler m_scheduler{m_host};
};

TEST_F(SlurmBatch, RealFilesEndFinishedWithTheirDatesAndTheStatistic)
{
    // Two slots and a date correction of 3600 seconds: each output's modification time must equal
    // its input's modified date shifted by that correction, compared to the second.
    UseCluster(2);
    m_host.State().nCorrectionSeconds = 3600;
    const START_PARAM start = PrepareWavBatch(4);
    RunBatch(start);

    for (int row = 0; row < 4; ++row) {
        const QString output = Path(QStringLiteral("aus/Ton %1.wav").arg(row));
        EXPECT_EQ(m_rows.Row(row).csStatus, QStringLiteral("Fertig"))
            << m_host.RowStatusHistory(row).join(u'|').toStdString();
        EXPECT_TRUE(QFile::exists(output));
        EXPECT_TRUE(SameSecond(ModifiedDate(output), CorrectedDate(m_rows.Row(row).dtModified, 3600)));
    }
    // One window per row; the first window's first line must begin with the srun prefix for one
    // CPU per run, ending in "--" and the opening quote of the converter's path.
    ASSERT_EQ(m_host.Windows().size(), 4u);
    // The window shows what ran: srun's part, then the converter's command line.
    const QStringList& lines = m_host.Windows().front()->Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("/usr/bin/srun --job-name=Kestrix --ntasks=1 "
                                                        "--cpus-per-task=1 --unbuffered -- \"")))
        << lines.front().toStdString();
    // The summary counts 4 done, 0 errors and 0 aborted, and 140 is the end sound this successful
    // batch must play.
    EXPECT_EQ(m_host.MessageBoxTexts(),
              QStringList{QStringLiteral("4 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen")});
    EXPECT_EQ(m_host.EndSounds(), QList<int>{140});
}

TEST_F(SlurmBatch, AnAbortedStepLeavesTheQueueAndItsOutputIsDeleted)
{
    // With one slot only row 0's step starts; the stop comes while it runs, so rows 1 and 2 never
    // start and keep an empty status.
    UseCluster(1);
    const START_PARAM start = FakeStart({QStringLiteral("silent"), QStringLiteral("ok"), QStringLiteral("ok")});
    // Once the step runs (the fake has written its output's temporary), stop the batch and close the run's window, as a
    // user would; the UI thread goes on serving the batch meanwhile.
    QTimer poll;
    QElapsedTimer closed;
    int queuedWhenClosed = -1;
    // The hook runs when the host opens a row's window; the timer then checks every 100 ms until
    // row 0's temporary output is non-empty, and only then records the queue size, stops the
    // scheduler, closes the window and starts the clock.
    m_host.SetWindowOpenedHook([&](const std::shared_ptr<HeadlessOutputSink>& window) {
        QObject::connect(&poll, &QTimer::timeout, [&, window]() {
            if (QFileInfo(TemporaryOutputPath(m_rows.Row(0).csOutputPath)).size() <= 0) {
                return;
            }
            poll.stop();
            queuedWhenClosed = static_cast<int>(QueuedJobs().size());
            m_scheduler.Stop();
            window->CloseByUser();
            closed.start();
        });
        poll.start(100);
    });
    RunBatch(start);
    ASSERT_TRUE(closed.isValid());
    // Waits up to 10 seconds after the close for squeue to list no step; the expectation below
    // demands less than 5 seconds.
    while (!QueuedJobs().isEmpty() && closed.elapsed() < 10000) {
        QThread::msleep(100);
    }
    const qint64 leftQueueMs = closed.elapsed();

    // Exactly one step was queued at the close, matching the single slot.
    EXPECT_EQ(queuedWhenClosed, 1);
    EXPECT_LT(leftQueueMs, 5000) << "the cancelled step stayed in squeue";
    EXPECT_EQ(m_rows.Row(0).csStatus, QStringLiteral("Abbruch"));
    EXPECT_FALSE(QFile::exists(m_rows.Row(0).csOutputPath));
    EXPECT_FALSE(QFile::exists(TemporaryOutputPath(m_rows.Row(0).csOutputPath)));
    EXPECT_EQ(m_rows.Row(1).csStatus, QString());
    EXPECT_EQ(m_rows.Row(2).csStatus, QString());
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 0, 1}));
    EXPECT_EQ(m_host.MessageBoxTexts(), QStringList{QStringLiteral("0 Datei(en) erfolgreich verarbeitet\n0 Fehler\n1 "
                                                                   "Datei(en) abgebrochen\n\nProgramm abgebrochen")});
}

TEST_F(SlurmBatch, AStepSlurmRefusesEndsWithAnErrorAndSlurmsWordsInItsWindow)
{
    // 64 CPUs per run exceed what the partition offers, so srun refuses the step: the row ends
    // with an error, its window holds srun's own "srun: error:" text, and the end sound is 141
    // instead of 140.
    UseCluster(2, 64); // more CPUs than the partition has
    const START_PARAM start = PrepareWavBatch(1);
    RunBatch(start);

    EXPECT_EQ(m_rows.Row(0).csStatus, QStringLiteral("Fehler"));
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
    ASSERT_EQ(m_host.Windows().size(), 1u);
    const QString text = m_host.Windows().front()->Lines().join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("srun: error:"))) << text.toStdString();
    EXPECT_EQ(m_host.EndSounds(), QList<int>{141});
}

TEST_F(SlurmBatch, AnUnknownPartitionStartsNothingAndShowsSlurmsWords)
{
    // A partition Slurm does not know makes the check before the batch fail, so no row starts: no
    // window, no status, no end sound, nothing counted as running, and the start button is seen
    // disabled and then enabled again.
    UseCluster(2, 1, QStringLiteral("gibt-es-nicht"));
    const START_PARAM start = PrepareWavBatch(2);
    RunBatch(start);

    EXPECT_TRUE(m_host.Windows().empty());
    EXPECT_EQ(m_rows.Row(0).csStatus, QString());
    ASSERT_EQ(m_host.MessageBoxTexts().size(), 1);
    const QString message = m_host.MessageBoxTexts().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Die Prüfung der Pfade im Slurm-Cluster konnte nicht laufen.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Invalid partition name specified"))) << message.toStdString();
    EXPECT_TRUE(m_host.EndSounds().isEmpty());
    EXPECT_EQ(m_host.State().nRunning.load(), 0);
    EXPECT_EQ(m_host.StartButtonStates(), (QList<bool>{false, true}));
}

TEST_F(SlurmBatch, NodesThatCannotSeeTheFilesStartNothing)
{
    UseCluster(2);
    const START_PARAM start = PrepareWavBatch(2);
    // The node sees an empty folder where this machine has the inputs and the output folder.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("aus"))));
    // The script restarts the node with the test folder hidden, so the node sees an empty folder
    // there and the check must name both inputs and the output folder. The node is restarted again
    // before any expectation, so a failing one cannot leave it hidden.
    ASSERT_TRUE(RunClusterScript({QStringLiteral("restart-node"), QStringLiteral("--hide"), m_dir.path()}));
    RunBatch(start);
    const bool restored = RunClusterScript({QStringLiteral("restart-node")});

    EXPECT_TRUE(m_host.Windows().empty());
    ASSERT_EQ(m_host.MessageBoxTexts().size(), 1);
    EXPECT_EQ(m_host.MessageBoxTexts().front(),
              QStringLiteral("Die Knoten des Slurm-Clusters sehen nicht alle Dateien unter denselben Pfaden wie dieser "
                             "Rechner.\nEs wurde keine Konvertierung gestartet.\n\n"
                             "Diese Eingabedateien sind auf den Knoten nicht lesbar:\n  ") +
                  Path(QStringLiteral("Ton 0.mts\n  ")) + Path(QStringLiteral("Ton 1.mts")) +
                  QStringLiteral("\n\nIn diese Ausgabeverzeichnisse können die Knoten nicht schreiben:\n  ") +
                  Path(QStringLiteral("aus")));
    // The input still exists on this machine; only the node's view was changed.
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("Ton 0.mts"))));
    EXPECT_TRUE(restored);
}

} // namespace
