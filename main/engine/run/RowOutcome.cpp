// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RowOutcome.h"

#include "common/platform/StringTable.h"
#include "main/input/InputRows.h"
#include "resources/MainStringIds.h"

RowOutcome OutcomeOf(const QString& status)
{
    // The text is compared with the string table's, so a status counts only when written from the
    // same table: "Fehler (Fehlercode = 2)" is Failed because a space follows, while "Fehlerhaft"
    // is not.
    const QString failed = platform::LoadString(IDS_STATUS_FAILED);
    if (status == failed || status.startsWith(failed + u' ')) {
        return RowOutcome::Failed;
    }
    // A run cut off by the program's end counts as an aborted one.
    if (status == platform::LoadString(IDS_STATUS_ABORTED) || status == platform::LoadString(IDS_STATUS_INTERRUPTED)) {
        return RowOutcome::Aborted;
    }
    if (status == platform::LoadString(IDS_STATUS_FINISHED)) {
        return RowOutcome::Done;
    }
    if (status == platform::LoadString(IDS_STATUS_SKIPPED)) {
        return RowOutcome::Skipped;
    }
    // Anything else, a percentage or "In Arbeit" included, is None.
    return RowOutcome::None;
}

std::vector<int> FailedRows(const InputRows& rows)
{
    std::vector<int> result;
    for (int row = 0; row < rows.Count(); ++row) {
        const RowOutcome outcome = OutcomeOf(rows.Row(row).csStatus);
        // Done, Skipped and None rows are left out; rows come in ascending order because the loop
        // walks the list from the top.
        if (outcome == RowOutcome::Failed || outcome == RowOutcome::Aborted) {
            result.push_back(row);
        }
    }
    return result;
}
