// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/ResumeRows.h"

#include "common/platform/StringTable.h"
#include "main/engine/run/RowOutcome.h"
#include "main/input/InputRows.h"
#include "resources/MainStringIds.h"

// The result keeps the order of batchRows. An index that rows does not hold is dropped. An index
// listed twice is kept twice. Any outcome other than Done or Skipped keeps the row.
std::vector<int> RowsToContinue(const InputRows& rows, const std::vector<int>& batchRows)
{
    std::vector<int> result;
    for (const int row : batchRows) {
        if (!rows.IsValidRow(row)) {
            continue;
        }
        const RowOutcome outcome = OutcomeOf(rows.Row(row).csStatus);
        if (outcome != RowOutcome::Done && outcome != RowOutcome::Skipped) {
            result.push_back(row);
        }
    }
    return result;
}

// Only a row whose status is empty counts. A row marked interrupted, failed or running is left
// out, since it did start.
std::vector<int> RowsNeverStarted(const InputRows& rows, const std::vector<int>& batchRows)
{
    std::vector<int> result;
    for (const int row : batchRows) {
        if (rows.IsValidRow(row) && rows.Row(row).csStatus.isEmpty()) {
            result.push_back(row);
        }
    }
    return result;
}

void MarkInterruptedRows(JournalState& state)
{
    // Nothing is marked when no batch is kept or the kept batch ended.
    if (!state.batch.bPresent || state.batch.bEnded) {
        return;
    }
    // The text is loaded once and shared by every marked row.
    const QString interrupted = platform::LoadString(IDS_STATUS_INTERRUPTED);
    for (JournalRow& row : state.rows) {
        // "In Arbeit" or a percentage: the run was cut off with the program.
        if (row.bInBatch && !row.csStatus.isEmpty() && OutcomeOf(row.csStatus) == RowOutcome::None) {
            // An empty status is left empty, so RowsNeverStarted still finds rows that never
            // began.
            row.csStatus = interrupted;
        }
    }
}
