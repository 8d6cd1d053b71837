// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

class InputRows;

// How a row's last run ended, read from its status text.
enum class RowOutcome {
    None,    // not run, or still running ("In Arbeit", a percentage)
    Done,    // "Fertig"
    Failed,  // "Fehler", also with its error code ("Fehler (Fehlercode = 2)")
    Aborted, // "Abbruch", also "Unterbrochen" (the program ended during the run)
    Skipped, // "Übersprungen": its output was there before the batch, and the user chose to leave it
};

RowOutcome OutcomeOf(const QString& status);

// The rows that ended "Fehler", "Abbruch" or "Unterbrochen", in list order: what "Fehlerhafte erneut konvertieren" converts
// again.
std::vector<int> FailedRows(const InputRows& rows);
