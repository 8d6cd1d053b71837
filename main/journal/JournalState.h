// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/BatchCommand.h"
#include "main/naming/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

// One row of the list as the journal keeps it: the row's record and whether the last batch converts it.
struct JournalRow
{
    QString csInputPath;
    std::int32_t nSizeKB = 0;
    DateTime dtModified;
    QString csOutputPath;
    QString csStatus;
    bool bOverwrite = false;
    bool bInBatch = false; // one of the rows of the journal's batch
};

// The last batch of the list: what it ran, and how it ended.
struct JournalBatch
{
    bool bPresent = false;
    BatchCommand command;
    std::int32_t nCorrection = 0; // the correction seconds of its outputs' dates
    bool bEnded = false;          // its end was handled; without it the program ended during the batch
    bool bStopped = false;        // it ended by "Konvertierungen beenden" (or an abort of all): rows never started
};

// Everything the journal keeps: the list in its order and its last batch.
struct JournalState
{
    std::vector<JournalRow> rows;
    JournalBatch batch;
};

// A change between two snapshots: one row's status, or the batch's end.
struct JournalChange
{
    enum class Kind : std::uint8_t { RowStatus = 1, BatchEnd = 2 };

    Kind kind = Kind::RowStatus;
    std::int32_t nRow = 0;
    QString csStatus;
    bool bStopped = false;
};

// Applies the change to the state; a change that names no row of it is ignored.
void ApplyChange(JournalState& state, const JournalChange& change);
