// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/BatchCommand.h"

#include <vector>

// What a start hands to the batch: from PrepareRun for "Start", or the start dialog's request (its
// arguments as edited, with one blank in front).
struct START_PARAM
{
    BatchCommand command;    // the converter, the batch's arguments and the image-series values
    std::vector<int> anRows; // the rows to convert, in list order; empty: every row
};
