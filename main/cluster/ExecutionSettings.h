// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the conversions of a batch run, as the page "Ausführung" of the parameters sheet sets it: on this
// machine (the default) or each as a job step of a Slurm cluster.
struct ExecutionSettings
{
    bool bInCluster = false;
    QString csPartition;   // empty: the cluster's default partition
    QString csSrunOptions; // further srun options as one text, split like the converter's arguments
    int nCpusPerRun = 2;   // CPUs of each conversion's job step
    int nClusterParallel = 20;
};

// The most conversions a cluster batch runs at once, and the most CPUs one of them asks for.
inline constexpr int kMaxClusterSlots = 500;
inline constexpr int kMaxCpusPerRun = 1024;

// Read from the settings file; numbers from a hand-edited file are brought into their ranges.
ExecutionSettings ReadExecutionSettings();
void WriteExecutionSettings(const ExecutionSettings& settings);
