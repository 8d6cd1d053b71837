// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/input/EINGABE_DATEN.h"

#include <QStringView>

// The columns of the input list, in their original order.
enum InputColumn : int {
    kColStatus = 0,
    kColInputPath = 1,
    kColSize = 2,
    kColModified = 3,
    kColOutputPath = 4,
    kInputColumnCount = 5,
};

// Texts compared as the list sorts them: A-Z equal a-z, every other character by its UTF-16 code.
int CompareNoCase(QStringView a, QStringView b);

// The order of two rows by a column, multiplied by the direction (+1 or -1): texts as CompareNoCase, the
// size numerically, the modification dates by time (equal when either is not valid).
int CompareRows(const EINGABE_DATEN& a, const EINGABE_DATEN& b, int column, int direction);
