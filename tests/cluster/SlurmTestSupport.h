// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The one-machine Slurm of scripts/slurm-local.sh, as the cluster tests use it.
namespace slurmtest {

// Points srun at the one-machine cluster's configuration; empty when it answers, else why it cannot run
// (the tests then skip with that reason).
QString PrepareLocalCluster();

// The ids of the job steps of this name that squeue still lists.
QStringList QueuedJobs(const QString& jobName = QStringLiteral("Kestrix"));

// Runs scripts/slurm-local.sh with the arguments; true when it succeeded.
bool RunClusterScript(const QStringList& arguments);

// Stores the settings of a cluster batch: one CPU per conversion unless said otherwise.
void UseCluster(int parallel, int cpusPerRun = 1, const QString& partition = QString());

} // namespace slurmtest
