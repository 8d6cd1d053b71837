// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateCorrection.h"

#include <cmath>
#include <limits>

namespace {

// FromFields takes whole seconds, so the milliseconds are dropped here. A year outside 100 to 9999
// gives an invalid moment, which the difference then carries.
DateTime MomentOf(const QDate& date, const QTime& time)
{
    return FromFields(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

} // namespace

// Any int of seconds is at most about 24855 days, well inside the span limit, so this span is
// always valid.
DateSpan CorrectionSpan(int correctionSeconds)
{
    return SpanFromSeconds(correctionSeconds);
}

// operator+ keeps an empty or invalid modified date as it is. It also makes a result outside the
// years 100 to 9999 invalid.
DateTime CorrectedDate(const DateTime& modified, int correctionSeconds)
{
    return modified + CorrectionSpan(correctionSeconds);
}

std::int32_t RecalculateCorrection(const QDate& fileDate, const QTime& fileTime, const QDate& referenceDate,
                                   const QTime& referenceTime)
{
    return ComputeCorrection(fileDate, fileTime, referenceDate, referenceTime).nSeconds;
}

CorrectionResult ComputeCorrection(const QDate& fileDate, const QTime& fileTime, const QDate& referenceDate,
                                   const QTime& referenceTime)
{
    if (!fileDate.isValid() || !fileTime.isValid() || !referenceDate.isValid() || !referenceTime.isValid()) {
        return {};
    }
    // The span is invalid when either moment is, or when it exceeds the span limit. The check
    // below then returns 0.
    const DateSpan difference = MomentOf(referenceDate, referenceTime) - MomentOf(fileDate, fileTime);
    if (!difference.IsValid()) {
        return {};
    }
    // Both moments are whole seconds, so the difference is a whole number of seconds plus floating
    // error. Adding half a second before truncating rounds away from zero: 2.9999999 s gives 3,
    // and -2.9999999 s gives -3.
    const double halfSecond = difference.dDays >= 0.0 ? kHalfSecondInDays : -kHalfSecondInDays;
    const double seconds = std::trunc((difference.dDays + halfSecond) * 86400.0);
    // Far-apart moments do not fit the 32-bit result; the nearest limit is the least wrong value.
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Example: moments 30000 days apart give 2592000000 s. That is above 2147483647, so the result
    // is the maximum with bClamped set.
    if (seconds < kMin) {
        return {std::numeric_limits<std::int32_t>::min(), true};
    }
    if (seconds > kMax) {
        return {std::numeric_limits<std::int32_t>::max(), true};
    }
    return {static_cast<std::int32_t>(seconds), false};
}
