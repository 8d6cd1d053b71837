// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cluster/SrunCommand.h"

#include <gtest/gtest.h>

namespace {

// One case: a name for the test, the settings given, and the exact argument list expected.
struct PrefixCase
{
    const char* name;
    ExecutionSettings settings;
    QStringList expected;
};

class SrunPrefixCases : public testing::TestWithParam<PrefixCase>
{};

// Builds cluster settings with the given CPUs, partition and srun options; every other field keeps
// its default.
ExecutionSettings Cluster(int cpus, const QString& partition, const QString& options)
{
    ExecutionSettings settings;
    settings.bInCluster = true;
    settings.nCpusPerRun = cpus;
    settings.csPartition = partition;
    settings.csSrunOptions = options;
    return settings;
}

TEST_P(SrunPrefixCases, ListsEachArgumentOnce)
{
    // The srun path passed in comes first, and the lists must match argument for argument, so a
    // repeated or missing one fails.
    EXPECT_EQ(SrunPrefix(QStringLiteral("/usr/bin/srun"), GetParam().settings), GetParam().expected);
}

// The cases fix the order: path, job name, one task, CPUs, the trimmed partition if any, the
// user's options, then --unbuffered and "--" last, so the converter's arguments follow the
// separator. The lambda names each case by its name field.
INSTANTIATE_TEST_SUITE_P(
    Settings, SrunPrefixCases,
    testing::Values(
        PrefixCase{"NoPartitionNoOptions",
                   Cluster(2, QString(), QString()),
                   {"/usr/bin/srun", "--job-name=Kestrix", "--ntasks=1", "--cpus-per-task=2", "--unbuffered", "--"}},
        PrefixCase{"PartitionTrimmed",
                   Cluster(8, QStringLiteral("  render "), QString()),
                   {"/usr/bin/srun", "--job-name=Kestrix", "--ntasks=1", "--cpus-per-task=8", "--partition=render",
                    "--unbuffered", "--"}},
        // The options are split as the converter's arguments are: quotes group, and nothing a shell would
        // read ($, ;, backquotes) means anything.
        PrefixCase{"OptionsSplitNeverByAShell",
                   Cluster(1, QString(), QStringLiteral("--mem=2G  --comment=\"Film $(rm -rf ~); ende\" --exclusive")),
                   {"/usr/bin/srun", "--job-name=Kestrix", "--ntasks=1", "--cpus-per-task=1", "--mem=2G",
                    "--comment=Film $(rm -rf ~); ende", "--exclusive", "--unbuffered", "--"}}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

} // namespace
