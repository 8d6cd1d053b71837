// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/InputRows.h"

int InputRows::Append(std::unique_ptr<EINGABE_DATEN> row)
{
    m_rows.push_back(std::move(row));
    return Count() - 1;
}
