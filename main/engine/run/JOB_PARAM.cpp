// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/JOB_PARAM.h"

#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/SlurmLauncher.h"
#include "main/input/InputRows.h"
#include "main/settings/AppSettings.h"

#include <algorithm>

int ClampSlotCount(int slots, int maxSlots)
{
    // std::clamp needs maxSlots to be at least 1.
    return std::clamp(slots, 1, maxSlots);
}

std::vector<int> BatchRows(const START_PARAM& start, const InputRows& rows)
{
    std::vector<int> batchRows;
    // Named rows that are no longer valid are dropped; the rest keep the order and any repeats the
    // start gave.
    if (!start.anRows.empty()) {
        for (const int row : start.anRows) {
            if (rows.IsValidRow(row)) {
                batchRows.push_back(row);
            }
        }
        return batchRows;
    }
    // An empty list means every row, 0 to Count() - 1.
    for (int row = 0; row < rows.Count(); ++row) {
        batchRows.push_back(row);
    }
    return batchRows;
}

std::unique_ptr<JOB_PARAM> MakeJob(const START_PARAM& start, InputRows& rows, ConversionHost& host)
{
    auto job = std::make_unique<JOB_PARAM>();
    job->command = start.command;
    job->pLauncher = MakeConfiguredLauncher();
    // A cluster launcher's MaxSlots() caps "ParallelCluster"; a "ParallelCluster" of 0 still gives
    // one slot.
    job->nSlots = job->pLauncher ? ClampSlotCount(ReadSetting(settings::kClusterParallel), job->pLauncher->MaxSlots())
                                 : ClampSlotCount(ReadSetting(settings::kParallel));
    job->pList = &rows;
    job->pMainDlg = &host;
    // Read once here, so a later change of the correction does not reach a batch already made.
    job->nCorrection = host.State().nCorrectionSeconds.load();
    job->anRows = BatchRows(start, rows);
    return job;
}
