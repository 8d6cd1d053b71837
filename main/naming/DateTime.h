// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <optional>

// A date-time value: days since 30 December 1899 00:00 with the time of day as the fraction, and a
// validity mark. The value is a local wall-clock time; no time zone is ever applied to it.
//
// Before 30 December 1899 the stored value is not continuous: its integer part counts the days backwards,
// but its fraction still counts the time of day forwards (29.12.1899 06:00 is -1.25, not -0.75). All
// arithmetic therefore works on the continuous day scale (ContinuousDays / StoredDays).
struct DateTime
{
    enum class Status { Valid, Invalid, Empty };

    double dDays = 0.0;
    Status status = Status::Empty;

    bool IsValid() const { return status == Status::Valid; }
    bool IsEmpty() const { return status == Status::Empty; }

    static DateTime FromDays(double days) { return DateTime{days, Status::Valid}; }
    static DateTime Invalid() { return DateTime{0.0, Status::Invalid}; }
};

// A calendar date and a wall-clock time of day, whole seconds.
struct DateTimeFields
{
    int nYear = 0;
    int nMonth = 0;  // 1 to 12
    int nDay = 0;    // 1 to 31
    int nHour = 0;   // 0 to 23
    int nMinute = 0; // 0 to 59
    int nSecond = 0; // 0 to 59

    bool operator==(const DateTimeFields&) const = default;
};

// Half a second in days: stored values at or below minus this are on the discontinuous scale.
inline constexpr double kHalfSecondInDays = 0.5 / 86400.0;

// The value on the continuous day scale: 2·ceil(x) − x for x at or below minus half a second.
double ContinuousDays(double storedDays);
// The stored value of a point on the continuous scale: 2·floor(y) − y for y at or below minus half a second.
double StoredDays(double continuousDays);

// The date of the calendar fields, or an invalid date when a field is out of its range; the year must lie
// between 100 and 9999.
DateTime FromFields(const DateTimeFields& fields);
DateTime FromFields(int year, int month, int day, int hour, int minute, int second);

// The calendar fields of a valid date, rounded to the nearest second; nothing for a date that is not valid
// or lies outside the years 100 to 9999.
std::optional<DateTimeFields> ToFields(const DateTime& date);

// The fields as the C library's broken-down local time, with daylight saving left open (tm_isdst −1) and
// weekday and day of the year filled in.
std::tm ToTm(const DateTimeFields& fields);

// Orders two dates by time: -1 when a is earlier, +1 when it is later, 0 when they are equal or either of
// them is not valid.
int CompareDateTimes(const DateTime& a, const DateTime& b);
