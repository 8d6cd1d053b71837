// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cluster/ExecutionSettings.h"

#include "main/settings/AppSettings.h"

#include <algorithm>

ExecutionSettings ReadExecutionSettings()
{
    ExecutionSettings settings;
    // Any value other than 0 counts as running on the cluster.
    settings.bInCluster = ReadSetting(settings::kInCluster) != 0;
    // Trimmed so that a value of only blanks means the cluster's default partition.
    settings.csPartition = ReadSetting(settings::kPartition).trimmed();
    settings.csSrunOptions = ReadSetting(settings::kSrunOptions);
    // A hand-edited 0 becomes 1 and 5000 becomes kMaxCpusPerRun (1024).
    settings.nCpusPerRun = std::clamp(ReadSetting(settings::kCpusPerRun), 1, kMaxCpusPerRun);
    // The same rule with kMaxClusterSlots as the upper end.
    settings.nClusterParallel = std::clamp(ReadSetting(settings::kClusterParallel), 1, kMaxClusterSlots);
    return settings;
}

void WriteExecutionSettings(const ExecutionSettings& settings)
{
    // Written back as they stand; the flag goes in as 1 or 0, which ReadExecutionSettings compares
    // with 0.
    WriteSetting(settings::kInCluster, settings.bInCluster ? 1 : 0);
    WriteSetting(settings::kPartition, settings.csPartition);
    WriteSetting(settings::kSrunOptions, settings.csSrunOptions);
    WriteSetting(settings::kCpusPerRun, settings.nCpusPerRun);
    WriteSetting(settings::kClusterParallel, settings.nClusterParallel);
}
