// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class ConversionHost;
class InputRows;

// Before a batch starts: the rows of the batch (batchRows, list order) whose output would overwrite an input
// of the list or be written by another row too (FindOutputCollisions) are listed in one message with
// "Nummerieren" and "Abbrechen". "Nummerieren" numbers their outputs (Name_1.mp4, Name_2.mp4; a name that is
// on disk already is passed over) in the rows and shows them; "Abbrechen" changes nothing. True when the batch
// may start (no collision, or numbered).
bool CheckOutputCollisions(ConversionHost& host, InputRows& rows, const std::vector<int>& batchRows);
