// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/output/ClockTime.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// More hour digits than this are no clock (and would not fit an int of seconds anyway).
constexpr qsizetype kMaxHourDigits = 9;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal digits starting at pos, up to the first other character or end; 0 when there are none.
std::int64_t ReadDigits(QStringView field, qsizetype pos, qsizetype end)
{
    std::int64_t value = 0;
    for (; pos < end && pos < field.size() && IsDigit(field[pos]); ++pos) {
        value = value * 10 + (field[pos].unicode() - u'0');
    }
    return value;
}

// The clock field's whole seconds (-1 when it has another shape) and its fraction: the digits after the point,
// up to three of them, with their count.
struct ClockReading
{
    std::int64_t seconds = -1;
    std::int64_t fraction = 0;
    qsizetype fractionDigits = 0;
};

ClockReading ReadClock(QStringView field)
{
    qsizetype start = 0;
    while (start < field.size() && field[start].isSpace()) {
        ++start;
    }
    field = field.mid(start);
    // The hours run up to the first colon: two digits, or as many more as a long input needs.
    const qsizetype hours = field.left(kMaxHourDigits + 1).indexOf(u':');
    if (hours < 2) {
        return {};
    }
    // Hours beyond two digits are digits only: a negative time ("-577014:32:22.77") is no position.
    if (hours > 2 && !std::all_of(field.begin(), field.begin() + hours, IsDigit)) {
        return {};
    }
    // After the hours, the field is shaped ":MM:SS." and up to three digits of hundredths.
    field = field.left(hours + 10);
    if (field.size() < hours + 7 || field[hours + 3] != u':' || field[hours + 6] != u'.') {
        return {};
    }
    ClockReading reading;
    reading.seconds = ReadDigits(field, 0, hours) * 3600 + ReadDigits(field, hours + 1, hours + 3) * 60 +
                      ReadDigits(field, hours + 4, hours + 6);
    reading.fraction = ReadDigits(field, hours + 7, field.size());
    while (hours + 7 + reading.fractionDigits < field.size() && IsDigit(field[hours + 7 + reading.fractionDigits])) {
        ++reading.fractionDigits;
    }
    return reading;
}

} // namespace

int ParseClockTime(QStringView field)
{
    const ClockReading reading = ReadClock(field);
    if (reading.seconds < 0) {
        return 0;
    }
    if (reading.seconds == 0 && reading.fraction != 0) {
        return 1;
    }
    return static_cast<int>(std::min<std::int64_t>(reading.seconds, INT_MAX));
}

std::int64_t ParseClockHundredths(QStringView field)
{
    const ClockReading reading = ReadClock(field);
    if (reading.seconds < 0) {
        return 0;
    }
    std::int64_t hundredths = reading.fraction;
    if (reading.fractionDigits == 1) {
        hundredths *= 10;
    } else if (reading.fractionDigits == 3) {
        hundredths /= 10;
    }
    return reading.seconds * 100 + hundredths;
}
