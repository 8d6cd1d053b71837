// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <cstdint>

// A time span in days (fraction = part of a day) with a validity mark, and the arithmetic of dates and spans.
// A span beyond ±3615897 days (the distance between the first and the last representable date) is invalid.
struct DateSpan
{
    double dDays = 0.0;
    DateTime::Status status = DateTime::Status::Valid;

    bool IsValid() const { return status == DateTime::Status::Valid; }
};

inline constexpr double kMaxSpanDays = 3615897.0;

// A span of the given days; invalid beyond ±3615897 days.
DateSpan SpanFromDays(double days);
// A span of whole seconds (seconds / 86400 days).
DateSpan SpanFromSeconds(std::int64_t seconds);

// The date moved by the span on the continuous day scale. An empty date or span gives an empty date, an
// invalid one an invalid date; so does a result outside the years 100 to 9999.
DateTime operator+(const DateTime& date, const DateSpan& span);
DateTime operator-(const DateTime& date, const DateSpan& span);

// The span from b to a (a − b) on the continuous day scale, with the same marking rules.
DateSpan operator-(const DateTime& a, const DateTime& b);
