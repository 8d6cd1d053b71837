// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a batch does with an output file that is on disk before the batch starts, as the setting "Vorhandene"
// of section "Dateiname" stores it.
enum class ExistingOutputChoice {
    Ask = 0,       // one question per batch that lists them
    Overwrite = 1, // the converter replaces them
    Number = 2,    // the new files get the first free numbered name (Name_1, Name_2, ...)
    Skip = 3,      // their rows are not converted
};

// The stored choice; a value a hand-edited file holds beyond these asks.
ExistingOutputChoice ReadExistingOutputChoice();
