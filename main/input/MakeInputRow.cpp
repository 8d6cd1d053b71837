// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/MakeInputRow.h"

#include "main/naming/LocalTime.h"

std::unique_ptr<EINGABE_DATEN> MakeInputRow(const CRecurseData& entry)
{
    // The status and output path stay empty and bOverwrite stays false from the record's defaults;
    // only path, size and date come from the entry.
    auto row = std::make_unique<EINGABE_DATEN>();
    row->csInputPath = entry.csPath;
    row->nSizeKB = SizeInKB(entry.nSize);
    row->dtModified = DateTimeFromUnixTime(entry.nLastWriteTime);
    return row;
}
