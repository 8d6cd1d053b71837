// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/SlurmLauncher.h"

#include "common/platform/StringTable.h"
#include "main/cluster/SrunCommand.h"
#include "main/cluster/StorageCheck.h"
#include "main/input/InputRows.h"
#include "resources/MainStringIds.h"

#include <QFileInfo>

namespace {

// srun, asked to stop, has the step cancelled and waits for it to end (Slurm's KillWait, 30 s by default,
// bounds that); killing srun earlier would leave the step running without anyone reading it.
constexpr int kSrunGraceMs = 35000;
const QString kCheckJobName = QStringLiteral("Kestrix-Pruefung");

QString FolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).path();
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

} // namespace

SlurmLauncher::SlurmLauncher(QString srunPath, ExecutionSettings settings)
    : m_csSrunPath(std::move(srunPath)), m_settings(std::move(settings))
{}

QStringList SlurmLauncher::Prefix() const
{
    return SrunPrefix(m_csSrunPath, m_settings);
}

int SlurmLauncher::TerminateGraceMs() const
{
    return kSrunGraceMs;
}

int SlurmLauncher::MaxSlots() const
{
    return kMaxClusterSlots;
}

QString SlurmLauncher::CheckBeforeBatch(const QString& converterPath, const InputRows& rows) const
{
    if (m_csSrunPath.isEmpty()) {
        return platform::LoadString(IDS_CLUSTER_NO_SRUN);
    }
    StorageCheckPaths paths;
    paths.csConverter = converterPath;
    for (int row = 0; row < rows.Count(); ++row) {
        paths.inputs.append(rows.Row(row).csInputPath);
        paths.outputFolders.append(FolderOf(rows.Row(row).csOutputPath));
    }
    paths.outputFolders.removeDuplicates();
    // The check needs one CPU whatever the conversions ask for: a conversion that asks too much is refused
    // in its own row, with Slurm's words in its window.
    ExecutionSettings check = m_settings;
    check.nCpusPerRun = 1;
    const StorageCheckResult result = RunStorageCheck(SrunPrefix(m_csSrunPath, check, kCheckJobName), paths);
    return StorageCheckMessage(paths, result);
}

std::shared_ptr<const ConversionLauncher> MakeConfiguredLauncher()
{
    const ExecutionSettings settings = ReadExecutionSettings();
    if (!settings.bInCluster) {
        return nullptr;
    }
    return std::make_shared<SlurmLauncher>(FindSrun(), settings);
}
