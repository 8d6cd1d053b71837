// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/input/CArrayRecurseData.h"
#include "main/input/EINGABE_DATEN.h"

#include <memory>

// The record of a file that joins the input list: empty status, the path, the size in KB rounded up, the
// last write time as local time (invalid when it has none), and an output path still to be composed.
std::unique_ptr<EINGABE_DATEN> MakeInputRow(const CRecurseData& entry);
