// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/CArrayCODECS_DATEN.h"

int CArrayCODECS_DATEN::Add(std::unique_ptr<CODECS_DATEN> record)
{
    if (!record) {
        return -1;
    }
    m_records.push_back(std::move(record));
    return GetSize() - 1;
}
