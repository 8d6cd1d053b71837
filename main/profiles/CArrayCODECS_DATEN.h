// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecsDaten.h"

#include <memory>
#include <vector>

// The records read from profile files. Owns them: emptying or destroying the array deletes every record,
// so references handed out (the profile box holds some) are valid only until the next RemoveAll.
class CArrayCODECS_DATEN
{
public:
    CArrayCODECS_DATEN() = default;
    CArrayCODECS_DATEN(const CArrayCODECS_DATEN&) = delete;
    CArrayCODECS_DATEN& operator=(const CArrayCODECS_DATEN&) = delete;

    int GetSize() const { return static_cast<int>(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }

    // The record at index; null outside the array.
    CODECS_DATEN* GetAt(int index) const
    {
        return index >= 0 && index < GetSize() ? m_records[static_cast<std::size_t>(index)].get() : nullptr;
    }

    // Takes the record over and returns its index; a null record is not added (-1).
    int Add(std::unique_ptr<CODECS_DATEN> record);

    void RemoveAll() { m_records.clear(); }

private:
    std::vector<std::unique_ptr<CODECS_DATEN>> m_records;
};
