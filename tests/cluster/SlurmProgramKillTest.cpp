// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A cluster batch's job steps end with the program, however it ends: the real program is killed with SIGKILL
// while its steps convert with the real ffmpeg on the one-machine Slurm.
#include "tests/app/AppTestSupport.h"
#include "tests/app/KilledBatch.h"
#include "tests/cluster/SlurmTestSupport.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace {

TEST(SlurmProgramKill, KilledDuringAClusterBatchItsStepsLeaveTheQueueWithinFiveSeconds)
{
    if (const QString reason = slurmtest::PrepareLocalCluster(); !reason.isEmpty()) {
        GTEST_SKIP() << reason.toStdString();
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList inputs;
    for (int k = 1; k <= 2; ++k) {
        inputs.append(dir.filePath(QStringLiteral("lang%1.mts").arg(k)));
        ASSERT_TRUE(testmedia::MakeMedia(
            inputs.back(), QStringLiteral("testsrc=size=32x24:rate=25:d=120"),
            {QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-f"), QStringLiteral("mpegts")}));
    }
    const QString settings =
        apptest::LocalBatchSettings(dir.path()) +
        QStringLiteral("[Ausfuehrung]\nSlurmCluster=1\nParallelCluster=2\nCPUsProKonvertierung=1\n");
    const QStringList queuedBefore = slurmtest::QueuedJobs();
    const QSet<QString> before(queuedBefore.begin(), queuedBefore.end());
    testsupport::RealProgram program(apptest::Setup(dir.path(), QString(), settings));
    ASSERT_TRUE(program.Start(inputs, dir.filePath(QStringLiteral("probe.txt"))));

    // Both steps run: their converters name the test's folder (writing their outputs' hidden temporaries), and
    // Slurm lists them.
    const QByteArray outputs = QFile::encodeName(dir.filePath(QStringLiteral("aus")));
    QSet<QString> steps;
    ASSERT_TRUE(testsupport::WaitFor(
        [&] {
            const QStringList queued = slurmtest::QueuedJobs();
            steps = QSet<QString>(queued.begin(), queued.end()) - before;
            if (steps.size() != 2) {
                return false;
            }
            // The converters have begun to write: their outputs' hidden temporaries are no longer empty.
            const QFileInfoList written = QDir(QFile::decodeName(outputs)).entryInfoList(QDir::Files | QDir::Hidden);
            return written.size() == 2 && written[0].size() > 0 && written[1].size() > 0;
        },
        90000));

    const auto killed = std::chrono::steady_clock::now();
    kill(static_cast<pid_t>(program.Process().processId()), SIGKILL);
    const auto left = [&] {
        const QStringList queued = slurmtest::QueuedJobs();
        return QSet<QString>(queued.begin(), queued.end()).intersect(steps);
    };
    const bool gone = testsupport::WaitFor([&] { return left().isEmpty(); }, 5000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
    std::printf("[ measured ] kill -9 to no job step in squeue: %.3f s\n", seconds);
    EXPECT_TRUE(gone);
    // Nor does any converter of the batch run on.
    EXPECT_TRUE(testsupport::WaitFor([&] { return testsupport::LiveProcessesNaming(outputs).empty(); }, 5000));
    if (const QSet<QString> still = left(); !still.isEmpty()) {
        QProcess::execute(QStringLiteral("scancel"), QStringList(still.begin(), still.end()));
    }
}

TEST(SlurmProgramKill, TheRestartShowsTheRowsAndFortsetzenConvertsExactlyTheUnfinishedOnesThroughSlurm)
{
    if (const QString reason = slurmtest::PrepareLocalCluster(); !reason.isEmpty()) {
        GTEST_SKIP() << reason.toStdString();
    }
    const QStringList queuedBefore = slurmtest::QueuedJobs();
    const QSet<QString> before(queuedBefore.begin(), queuedBefore.end());
    apptest::KillAndContinue(
        QStringLiteral("[Ausfuehrung]\nSlurmCluster=1\nParallelCluster=1\nCPUsProKonvertierung=1\n"));
    // Neither the killed batch's step nor the continued batch's are left in the queue.
    EXPECT_TRUE(testsupport::WaitFor(
        [&] {
            const QStringList queued = slurmtest::QueuedJobs();
            return (QSet<QString>(queued.begin(), queued.end()) - before).isEmpty();
        },
        5000));
}

} // namespace
