// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <QString>

#include <cstdint>

// One row of the input list: the file to convert and what the batch writes about it.
struct EINGABE_DATEN
{
    // column "Status": empty, "In Arbeit", a percentage, "Fertig", "Fehler", "Abbruch", "Übersprungen"
    QString csStatus;
    QString csInputPath;  // full path of the input file
    std::int32_t nSizeKB; // file size in KB, rounded up: (bytes + 1023) / 1024
    DateTime dtModified;  // last write time in local time, whole seconds, when the file joined the list
    QString csOutputPath; // full path of the output file, composed from the naming rules
    // The user let this row's batch replace a file that was at the output path before the batch; without it
    // the batch must leave such a file alone. Decided anew before each batch (CheckExistingOutputs).
    bool bOverwrite = false;
};

// The input size in KB as a row holds it: (bytes + 1023) / 1024, cut to the row's 32-bit field.
std::int32_t SizeInKB(std::uint64_t bytes);
