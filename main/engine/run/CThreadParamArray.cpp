// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/CThreadParamArray.h"

std::shared_ptr<THREAD_PARAM> CThreadParamArray::Add()
{
    m_slots.push_back(std::make_shared<THREAD_PARAM>());
    return m_slots.back();
}
