// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/JournalState.h"

// A change for a row index outside the list, such as 3 in a list of 3 rows or a negative one, is
// dropped rather than read past the vector.
void ApplyChange(JournalState& state, const JournalChange& change)
{
    switch (change.kind) {
    case JournalChange::Kind::RowStatus:
        if (change.nRow >= 0 && change.nRow < static_cast<std::int32_t>(state.rows.size())) {
            state.rows[static_cast<std::size_t>(change.nRow)].csStatus = change.csStatus;
        }
        return;
    case JournalChange::Kind::BatchEnd:
        // A batch end with no batch in the state changes nothing, so a stop flag is kept only for
        // a batch that is present.
        if (state.batch.bPresent) {
            state.batch.bEnded = true;
            state.batch.bStopped = change.bStopped;
        }
        return;
    }
}
