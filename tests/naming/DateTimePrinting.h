#pragma once

#include "main/naming/DateTime.h"

#include <ostream>

// Readable test messages for calendar fields.
inline void PrintTo(const DateTimeFields& f, std::ostream* os)
{
    *os << f.nDay << "." << f.nMonth << "." << f.nYear << " " << f.nHour << ":" << f.nMinute << ":" << f.nSecond;
}
