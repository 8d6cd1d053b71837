// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cluster/SlurmTestSupport.h"

#include "main/cluster/ExecutionSettings.h"
#include "main/cluster/SrunCommand.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace slurmtest {

namespace {

// The state folder comes from KESTRIX_SLURM_DIR when it is set, else the fixed /run/kestrix-slurm.
QString StateFolder()
{
    const QString folder = qEnvironmentVariable("KESTRIX_SLURM_DIR");
    return folder.isEmpty() ? QStringLiteral("/run/kestrix-slurm") : folder;
}

// Runs a program with stdout and stderr merged and returns all its text; a program still running
// after 120 seconds is killed, and the exit code is -1 then or after a crash.
QString Run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
        return QString::fromUtf8(process.readAll());
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

} // namespace

QString PrepareLocalCluster()
{
    if (FindSrun().isEmpty()) {
        return QStringLiteral("srun is not installed (scripts/setup.sh installs slurm-client)");
    }
    const QString conf = StateFolder() + QStringLiteral("/slurm.conf");
    if (!QFileInfo::exists(conf)) {
        return QStringLiteral("the one-machine Slurm was not started (scripts/slurm-local.sh start, as root)");
    }
    // Setting SLURM_CONF in this process's environment makes the sinfo, squeue and srun processes
    // started from here afterwards use this configuration.
    qputenv("SLURM_CONF", conf.toUtf8());
    int exitCode = 0;
    const QString text =
        Run(QStringLiteral("sinfo"), {QStringLiteral("--noheader"), QStringLiteral("--format=%t")}, &exitCode);
    // A node that is still finishing the last test's steps ("comp") works as well as an idle one.
    static const QRegularExpression working(QStringLiteral("^(idle|mix|alloc|comp)"),
                                            QRegularExpression::MultilineOption);
    if (exitCode != 0 || !working.match(text).hasMatch()) {
        return QStringLiteral("the one-machine Slurm does not answer: ") + text.trimmed();
    }
    return QString();
}

QStringList QueuedJobs(const QString& jobName)
{
    int exitCode = 0;
    const QString text = Run(
        QStringLiteral("squeue"),
        {QStringLiteral("--noheader"), QStringLiteral("--name=") + jobName, QStringLiteral("--format=%i")}, &exitCode);
    // With the header off, squeue prints one job id per line; empty lines are dropped, so an empty
    // queue gives an empty list.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

bool RunClusterScript(const QStringList& arguments)
{
    int exitCode = 0;
    // The script's path is fixed at build time from KESTRIX_SOURCE_DIR; its output is discarded
    // and only the exit code counts.
    Run(QStringLiteral(KESTRIX_SOURCE_DIR "/scripts/slurm-local.sh"), arguments, &exitCode);
    return exitCode == 0;
}

// Writes the whole execution settings, so fields not set here, such as the srun options, take the
// values of a default ExecutionSettings.
void UseCluster(int parallel, int cpusPerRun, const QString& partition)
{
    ExecutionSettings settings;
    settings.bInCluster = true;
    settings.nClusterParallel = parallel;
    settings.nCpusPerRun = cpusPerRun;
    settings.csPartition = partition;
    WriteExecutionSettings(settings);
}

} // namespace slurmtest
