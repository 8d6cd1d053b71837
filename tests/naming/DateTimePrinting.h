// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <ostream>

// Readable test messages for calendar fields.
inline void PrintTo(const DateTimeFields& f, std::ostream* os)
{
    *os << f.nDay << "." << f.nMonth << "." << f.nYear << " " << f.nHour << ":" << f.nMinute << ":" << f.nSecond;
}
