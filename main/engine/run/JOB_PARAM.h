// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/START_PARAM.h"

#include <memory>
#include <vector>

class ConversionHost;
class ConversionLauncher;
class InputRows;

// The description of one batch, owned by its scheduler thread.
struct JOB_PARAM
{
    BatchCommand command;                                // as the start gave it
    int nSlots = 2;                                      // parallel runs, 1 to 10 (to the launcher's most in a cluster)
    InputRows* pList = nullptr;                          // the rows, unchanged while the batch runs
    ConversionHost* pMainDlg = nullptr;                  // the host
    int nCorrection = 0;                                 // correction seconds at the start
    std::shared_ptr<const ConversionLauncher> pLauncher; // null: the converter runs on this machine
    std::vector<int> anRows;                             // the rows to convert, in list order (BatchRows)
};

// The most parallel runs the settings allow.
inline constexpr int kMaxSlots = 10;

// A slot count from the settings file brought into 1 to maxSlots; a hand-edited 0 or less gives 1, more than
// maxSlots gives maxSlots.
int ClampSlotCount(int slots, int maxSlots = kMaxSlots);

// The rows a start converts: its own list, or all rows when it names none.
std::vector<int> BatchRows(const START_PARAM& start, const InputRows& rows);

// The job for a start: the request's command, its rows (BatchRows), the launcher and the slot count read now
// (setting "Parallel", or in a cluster "ParallelCluster", clamped), the host and the host's correction seconds
// at this moment.
std::unique_ptr<JOB_PARAM> MakeJob(const START_PARAM& start, InputRows& rows, ConversionHost& host);
