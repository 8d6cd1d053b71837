// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/cluster/ExecutionSettings.h"
#include "main/engine/run/ConversionLauncher.h"

#include <memory>

// Each conversion as one job step of a Slurm cluster: srun starts the converter on a free node and streams
// its console text back as it comes; a signal to srun has Slurm cancel the step. Before the first start one
// short step checks that the nodes see the converter, the inputs and the output folders at this machine's
// paths.
class SlurmLauncher : public ConversionLauncher
{
public:
    // srunPath: the client program; empty when there is none (every batch is then refused with a message).
    SlurmLauncher(QString srunPath, ExecutionSettings settings);

    QStringList Prefix() const override;
    int TerminateGraceMs() const override;
    int MaxSlots() const override;
    QString CheckBeforeBatch(const QString& converterPath, const InputRows& rows) const override;

private:
    QString m_csSrunPath;
    ExecutionSettings m_settings;
};

// The launcher of a batch as the settings say: null (the converter on this machine) or a Slurm cluster's
// job steps.
std::shared_ptr<const ConversionLauncher> MakeConfiguredLauncher();
