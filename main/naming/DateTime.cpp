// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateTime.h"

#include <QDate>

#include <cmath>

namespace {

// Julian day number of 30 December 1899, day 0 of the scale.
constexpr qint64 kJulianDayOfDayZero = 2415019;
// The conversion between days and seconds below relies on this.
constexpr qint64 kSecondsPerDay = 86400;
// FromFields checks these year limits before converting. ToFields checks them again on the
// calendar date it computes.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
// Days of 1 January 100 and 31 December 9999 on the scale; a margin keeps llround away from overflow.
constexpr double kFirstDay = -657434.0;
// ToFields accepts one day below and two days above these bounds. It rejects by year only after
// conversion, so rounding near the ends cannot turn a valid date away.
constexpr double kLastDay = 2958465.0;

} // namespace

double ContinuousDays(double storedDays)
{
    if (storedDays <= -kHalfSecondInDays) {
        return 2.0 * std::ceil(storedDays) - storedDays;
    }
    return storedDays;
}

// This is the inverse of ContinuousDays: -0.75 gives 2·(-1) + 0.75 = -1.25.
double StoredDays(double continuousDays)
{
    if (continuousDays <= -kHalfSecondInDays) {
        return 2.0 * std::floor(continuousDays) - continuousDays;
    }
    return continuousDays;
}

DateTime FromFields(const DateTimeFields& f)
{
    // QDate::isValid checks the days of each month, including leap years, so 29 February 2023 is
    // invalid.
    if (f.nYear < kFirstYear || f.nYear > kLastYear || !QDate::isValid(f.nYear, f.nMonth, f.nDay) || f.nHour < 0 ||
        f.nHour > 23 || f.nMinute < 0 || f.nMinute > 59 || f.nSecond < 0 || f.nSecond > 59) {
        return DateTime::Invalid();
    }
    // 30.12.1899 is day 0, 31.12.1899 is day 1 and 29.12.1899 is day -1.
    const qint64 day = QDate(f.nYear, f.nMonth, f.nDay).toJulianDay() - kJulianDayOfDayZero;
    const double timeOfDay = static_cast<double>(f.nHour * 3600 + f.nMinute * 60 + f.nSecond) / kSecondsPerDay;
    // Before day 0 the fraction is counted forwards from the (negative) day.
    const double days = day >= 0 ? static_cast<double>(day) + timeOfDay : static_cast<double>(day) - timeOfDay;
    return DateTime::FromDays(days);
}

DateTime FromFields(int year, int month, int day, int hour, int minute, int second)
{
    return FromFields(DateTimeFields{year, month, day, hour, minute, second});
}

std::optional<DateTimeFields> ToFields(const DateTime& date)
{
    if (!date.IsValid()) {
        return std::nullopt;
    }
    const double continuous = ContinuousDays(date.dDays);
    // This check keeps continuous·86400 finite and well inside the qint64 range before llround.
    if (!std::isfinite(continuous) || continuous < kFirstDay - 1.0 || continuous > kLastDay + 2.0) {
        return std::nullopt;
    }
    // Example: continuous 1.5 gives 129600 s, which is day 1 at second 43200, that is 31.12.1899
    // 12:00.
    const qint64 seconds = std::llround(continuous * kSecondsPerDay);
    qint64 day = seconds / kSecondsPerDay;
    qint64 secondOfDay = seconds % kSecondsPerDay;
    // Integer division truncates toward zero. So -0.75 days gives -64800 s, which yields day 0 and
    // remainder -64800. The fix makes that day -1 and second 21600, that is 29.12.1899 06:00.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --day;
    }
    const QDate calendar = QDate::fromJulianDay(day + kJulianDayOfDayZero);
    if (!calendar.isValid() || calendar.year() < kFirstYear || calendar.year() > kLastYear) {
        return std::nullopt;
    }
    DateTimeFields fields;
    fields.nYear = calendar.year();
    fields.nMonth = calendar.month();
    fields.nDay = calendar.day();
    fields.nHour = static_cast<int>(secondOfDay / 3600);
    fields.nMinute = static_cast<int>(secondOfDay / 60 % 60);
    fields.nSecond = static_cast<int>(secondOfDay % 60);
    return fields;
}

// The fields must name a real date, as they do when they come from ToFields.
std::tm ToTm(const DateTimeFields& fields)
{
    const QDate calendar(fields.nYear, fields.nMonth, fields.nDay);
    std::tm time{};
    time.tm_year = fields.nYear - 1900;
    time.tm_mon = fields.nMonth - 1;
    time.tm_mday = fields.nDay;
    time.tm_hour = fields.nHour;
    time.tm_min = fields.nMinute;
    time.tm_sec = fields.nSecond;
    // Qt counts Monday 1 to Sunday 7, while tm_wday counts Sunday 0; % 7 maps Sunday's 7 to 0.
    // tm_yday is zero-based, while dayOfYear starts at 1.
    time.tm_wday = calendar.dayOfWeek() % 7;
    time.tm_yday = calendar.dayOfYear() - 1;
    // A wall-clock time without a zone: whether daylight saving applies is unknown.
    time.tm_isdst = -1;
    return time;
}

int CompareDateTimes(const DateTime& a, const DateTime& b)
{
    // A caller cannot tell "equal" from "not comparable" by the result alone.
    if (!a.IsValid() || !b.IsValid()) {
        return 0;
    }
    // Comparing on the continuous scale matters before day 0. Stored -1.75 (18:00) is below -1.25
    // (06:00) on the same day, but its continuous -0.25 correctly comes after -0.75.
    const double ca = ContinuousDays(a.dDays);
    const double cb = ContinuousDays(b.dDays);
    return ca < cb ? -1 : (ca > cb ? 1 : 0);
}
