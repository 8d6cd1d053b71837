// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/journal/JournalState.h"

#include <vector>

class InputRows;

// "Fortsetzen" after a batch that did not end: the batch's rows (list order) that did not end "Fertig" and
// were not skipped ("Übersprungen"). A finished row is never converted again.
std::vector<int> RowsToContinue(const InputRows& rows, const std::vector<int>& batchRows);

// "Aktion / Fortsetzen" after "Konvertierungen beenden": the batch's rows that never started (no status).
std::vector<int> RowsNeverStarted(const InputRows& rows, const std::vector<int>& batchRows);

// A kept batch that did not end: its rows that were running then show "Unterbrochen".
void MarkInterruptedRows(JournalState& state);
