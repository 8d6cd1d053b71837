// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateSpan.h"

#include <cmath>

namespace {

using Status = DateTime::Status;

// The marking shared by every operation: empty wins over invalid, invalid over valid.
Status Combine(Status a, Status b)
{
    // Example: Valid with Empty gives Empty, and Invalid with Empty also gives Empty.
    if (a == Status::Empty || b == Status::Empty) {
        return Status::Empty;
    }
    if (a == Status::Invalid || b == Status::Invalid) {
        return Status::Invalid;
    }
    return Status::Valid;
}

// The sign is +1 to add and -1 to subtract. Example: stored -1.25 (29.12.1899 06:00) is continuous
// -0.75. Adding 0.5 gives -0.25, which is stored back as -1.75 (29.12.1899 18:00).
DateTime Move(const DateTime& date, const DateSpan& span, double sign)
{
    const Status status = Combine(date.status, span.status);
    if (status != Status::Valid) {
        return DateTime{0.0, status};
    }
    const DateTime moved = DateTime::FromDays(StoredDays(ContinuousDays(date.dDays) + sign * span.dDays));
    // A result that names no calendar date is no date.
    return ToFields(moved) ? moved : DateTime::Invalid();
}

} // namespace

DateSpan SpanFromDays(double days)
{
    // NaN fails every comparison, so isfinite is needed to reject it along with infinities.
    if (!std::isfinite(days) || days < -kMaxSpanDays || days > kMaxSpanDays) {
        return DateSpan{0.0, Status::Invalid};
    }
    return DateSpan{days, Status::Valid};
}

DateSpan SpanFromSeconds(std::int64_t seconds)
{
    return SpanFromDays(static_cast<double>(seconds) / 86400.0);
}

DateTime operator+(const DateTime& date, const DateSpan& span)
{
    return Move(date, span, 1.0);
}

DateTime operator-(const DateTime& date, const DateSpan& span)
{
    return Move(date, span, -1.0);
}

DateSpan operator-(const DateTime& a, const DateTime& b)
{
    const Status status = Combine(a.status, b.status);
    if (status != Status::Valid) {
        return DateSpan{0.0, status};
    }
    // Subtracting stored values directly would be wrong across day 0. For 0.25 minus -1.25, the
    // continuous values 0.25 and -0.75 give 1.0 day, where the raw stored values would give 1.5.
    return SpanFromDays(ContinuousDays(a.dDays) - ContinuousDays(b.dDays));
}
