// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/OutputPath.h"
#include "main/profiles/PanelValues.h"

#include <functional>

class InputRows;

// The rows' output paths. The composition itself is the naming library's (ComposeOutputPath); this walks
// the rows, which belong to the engine, so that the naming library needs nothing of the engine.

// What the shown codec panel says about the output: the extension, "Video" and "Audio", where a missing box
// counts as checked, and the size from "Breite" and "Höhe" read leniently as whole numbers when "Video" is
// checked.
ProfileOutput ProfileOutputFromPanel(const PanelValues& panel);

// Recomputes the output paths of the rows from firstRow to the last: reads the naming settings from the
// settings file now, moves each row's date by the correction seconds and stores the composed path in the
// row. rowComposed, when given, is called for each recomputed row after its path is stored, so that the
// list can show it.
void UpdateOutputNames(InputRows& rows, int firstRow, int correctionSeconds, bool renameMode, const PanelValues& panel,
                       const std::function<void(int row)>& rowComposed = {});
