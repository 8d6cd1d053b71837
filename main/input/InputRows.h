// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/input/EINGABE_DATEN.h"

#include <algorithm>
#include <memory>
#include <vector>

// The rows of the input list in list order; owns their records. Rows change only on the UI thread and
// only while no batch runs, so the threads of a batch may read them without a lock.
class InputRows
{
public:
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsValidRow(int row) const { return row >= 0 && row < Count(); }

    EINGABE_DATEN& Row(int row) { return *m_rows[static_cast<std::size_t>(row)]; }
    const EINGABE_DATEN& Row(int row) const { return *m_rows[static_cast<std::size_t>(row)]; }

    // Appends a row and returns its index.
    int Append(std::unique_ptr<EINGABE_DATEN> row);
    void Clear() { m_rows.clear(); }
    // Removes one row and deletes its record.
    void Remove(int row) { m_rows.erase(m_rows.begin() + row); }

    // Reorders the rows; the view shows them in this order afterwards.
    template <typename Less> void Sort(Less less);

private:
    std::vector<std::unique_ptr<EINGABE_DATEN>> m_rows;
};

template <typename Less> void InputRows::Sort(Less less)
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [&less](const auto& a, const auto& b) { return less(*a, *b); });
}
