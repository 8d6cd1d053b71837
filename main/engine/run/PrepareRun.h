// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/START_PARAM.h"

class ConversionHost;
class InputRows;
struct PanelValues;

// The preparation of a batch on the UI thread, when "Start" or "Start mit Dialog" is pressed (after the
// dialog's own values are taken): recomputes the output paths, clears the stop flag, the counters and the
// row statuses, takes the sound option, and then either runs the rename batch (rename mode) or checks, in
// this order, that there are rows (message 216), that the converter exists (message 217) and that the
// profile's codec is known (message 203, shown by the argument builder), and last that no output of the
// batch would overwrite an input or another row's output (CheckOutputCollisions).
//
// prepared->anRows names the rows of the batch on entry (empty: all); only their statuses are cleared.
// Returns true with *prepared filled when a batch is to start; false when a check failed, when the rename
// batch ran instead, or when a batch runs already (then nothing changes at all).
bool PrepareRun(ConversionHost& host, InputRows& rows, const PanelValues& panel, START_PARAM* prepared);
