// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/cluster/SrunCommand.h"

#include "common/platform/ArgumentSplitter.h"

#include <QStandardPaths>

QStringList SrunPrefix(const QString& srunPath, const ExecutionSettings& settings, const QString& jobName)
{
    // The fixed options come first; nCpusPerRun 2 gives "--cpus-per-task=2".
    QStringList prefix{srunPath, QStringLiteral("--job-name=") + jobName, QStringLiteral("--ntasks=1"),
                       QStringLiteral("--cpus-per-task=") + QString::number(settings.nCpusPerRun)};
    const QString partition = settings.csPartition.trimmed();
    // A partition of only blanks is left out, so Slurm picks its default.
    if (!partition.isEmpty()) {
        prefix.append(QStringLiteral("--partition=") + partition);
    }
    // The user's options follow the fixed ones, so they come before "--unbuffered" and the closing
    // "--".
    prefix.append(SplitArgumentString(settings.csSrunOptions));
    prefix.append(QStringLiteral("--unbuffered"));
    prefix.append(QStringLiteral("--"));
    return prefix;
}

QString FindSrun()
{
    // Empty when no executable srun is found on the PATH.
    return QStandardPaths::findExecutable(QStringLiteral("srun"));
}
