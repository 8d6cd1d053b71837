// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The converters of a batch end with the program, however it ends: the real program is killed with SIGKILL
// while it converts with the real ffmpeg.
#include "tests/app/AppTestSupport.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProcessTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace {

TEST(ConverterEndTest, KilledDuringALocalBatchItsConvertersAreGoneWithinFiveSeconds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Small and quick to make; converted to a large picture each takes minutes.
    QStringList inputs;
    for (int k = 1; k <= 2; ++k) {
        inputs.append(dir.filePath(QStringLiteral("lang%1.mts").arg(k)));
        ASSERT_TRUE(testmedia::MakeMedia(
            inputs.back(), QStringLiteral("testsrc=size=32x24:rate=25:d=120"),
            {QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-f"), QStringLiteral("mpegts")}));
    }
    testsupport::RealProgram program(apptest::Setup(dir.path(), QString(), apptest::LocalBatchSettings(dir.path())));
    const QString probe = dir.filePath(QStringLiteral("probe.txt"));
    ASSERT_TRUE(program.Start(inputs, probe));

    // Both slots convert: two converters name the test's folder.
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_TRUE(
        testsupport::WaitFor([&] { return testsupport::LiveProcessesNaming(folder + "/aus").size() == 2; }, 60000))
        << testsupport::ProbeLines(probe, QStringLiteral("error")).join(u'\n').toStdString();

    const auto killed = std::chrono::steady_clock::now();
    kill(static_cast<pid_t>(program.Process().processId()), SIGKILL);
    const bool gone =
        testsupport::WaitFor([&] { return testsupport::LiveProcessesNaming(folder + "/aus").empty(); }, 5000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
    std::printf("[ measured ] kill -9 to no converter left: %.3f s\n", seconds);
    EXPECT_TRUE(gone);
    for (const pid_t left : testsupport::LiveProcessesNaming(folder)) {
        kill(left, SIGKILL);
    }
}

} // namespace
