// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ConversionHost;
class InputRows;

// The batch of the rename profile, on the UI thread and to its end: each row's input file is moved to its
// output path, never over an existing file, and with "ChangeFiledatum" on gets the row's corrected date as
// its last write time. A row reads "Fertig" when both worked, else "Fehler"; the next row is tried either
// way. Then the end sound (when the sound option is on) and the statistic.
void RunRenameBatch(ConversionHost& host, InputRows& rows);
