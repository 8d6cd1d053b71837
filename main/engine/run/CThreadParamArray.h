// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/THREAD_PARAM.h"

#include <memory>
#include <vector>

// The slots of one batch. Shared ownership lets an output window that outlives its batch hold a weak
// reference and find out that its slot is gone, instead of writing into a released record.
class CThreadParamArray
{
public:
    std::shared_ptr<THREAD_PARAM> Add();
    int Count() const { return static_cast<int>(m_slots.size()); }
    THREAD_PARAM& At(int index) { return *m_slots[static_cast<std::size_t>(index)]; }
    const std::shared_ptr<THREAD_PARAM>& Shared(int index) const { return m_slots[static_cast<std::size_t>(index)]; }
    void RemoveAll() { m_slots.clear(); }

private:
    std::vector<std::shared_ptr<THREAD_PARAM>> m_slots;
};
