// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cluster/ExecutionSettings.h"
#include "main/settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Reads a file's bytes for comparison; a file that cannot be opened gives an empty array instead
// of failing here.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file holding only an older key and no execution section must yield the defaults: no
// cluster, no partition, 2 CPUs per run and 20 cluster slots, while the older key keeps its value.
TEST(ExecutionSettings, AnOlderSettingsFileRunsOnThisMachine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kestrix.ini"));
    // Each test points the settings at a new file in its own temporary folder, so no test reads
    // another's values.
    SetSettingsFilePath(path);
    WriteSetting(settings::kParallel, 4);
    const ExecutionSettings read = ReadExecutionSettings();
    EXPECT_FALSE(read.bInCluster);
    EXPECT_TRUE(read.csPartition.isEmpty());
    EXPECT_EQ(read.nCpusPerRun, 2);
    EXPECT_EQ(read.nClusterParallel, 20);
    EXPECT_EQ(ReadSetting(settings::kParallel), 4);
}

TEST(ExecutionSettings, StoredInASectionOfItsOwnLeavingTheOthersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kestrix.ini"));
    SetSettingsFilePath(path);
    WriteSetting(settings::kParallel, 3);
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    const QByteArray before = ReadAll(path);

    ExecutionSettings written;
    written.bInCluster = true;
    written.csPartition = QStringLiteral("render");
    // The options hold a quoted blank, so reading them back shows that quotes and spaces survive
    // storage unchanged.
    written.csSrunOptions = QStringLiteral("--mem=2G --comment=\"a b\"");
    written.nCpusPerRun = 8;
    written.nClusterParallel = 500;
    WriteExecutionSettings(written);

    const QByteArray after = ReadAll(path);
    // The write may only append: the file still starts with the exact earlier bytes, so the keys
    // written before keep their text and their order.
    EXPECT_TRUE(after.startsWith(before)) << after.toStdString();
    EXPECT_TRUE(after.contains("[Ausfuehrung]")) << after.toStdString();
    const ExecutionSettings read = ReadExecutionSettings();
    EXPECT_TRUE(read.bInCluster);
    EXPECT_EQ(read.csPartition, written.csPartition);
    EXPECT_EQ(read.csSrunOptions, written.csSrunOptions);
    EXPECT_EQ(read.nCpusPerRun, 8);
    EXPECT_EQ(read.nClusterParallel, 500);
    EXPECT_EQ(ReadSetting(settings::kParallel), 3);
}

TEST(ExecutionSettings, HandEditedNumbersAreBroughtIntoTheirRanges)
{
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    // Hand-written values outside the ranges: 100000 slots must come back as kMaxClusterSlots, 0
    // CPUs as 1, and -5 slots as 1.
    WriteSetting(settings::kClusterParallel, 100000);
    WriteSetting(settings::kCpusPerRun, 0);
    EXPECT_EQ(ReadExecutionSettings().nClusterParallel, kMaxClusterSlots);
    EXPECT_EQ(ReadExecutionSettings().nCpusPerRun, 1);
    WriteSetting(settings::kClusterParallel, -5);
    EXPECT_EQ(ReadExecutionSettings().nClusterParallel, 1);
}

} // namespace
