// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any clock field reads as a number of seconds in range, and a well-formed one as its value.
#include "main/engine/output/ClockTime.h"

#include <QString>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Two digits per field at most before the fraction: 99:99:99.
constexpr int kLargest = 99 * 3600 + 99 * 60 + 99;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString field = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int seconds = ParseClockTime(field);
    // To the hundredth, the same clock: never negative, and its whole seconds are the seconds read.
    const std::int64_t hundredths = ParseClockHundredths(field);
    Require(hundredths >= 0);
    Require(hundredths / 100 == seconds || (seconds == 1 && hundredths < 100) || seconds == INT_MAX);
    Require(seconds >= 0 && seconds <= kLargest);
    // Only the first twelve characters count.
    if (field.size() >= 12) {
        Require(ParseClockTime(field + QStringLiteral("99:99:99.99")) == seconds);
    }

    // The same bytes as the numbers of a well-formed field.
    if (size >= 4) {
        const int hours = data[0] % 100;
        const int minutes = data[1] % 100;
        const int wholeSeconds = data[2] % 100;
        const int hundredths = data[3] % 100;
        const QString formed = QString::asprintf("%02d:%02d:%02d.%02d", hours, minutes, wholeSeconds, hundredths);
        const int expected = hours * 3600 + minutes * 60 + wholeSeconds;
        Require(ParseClockTime(formed) == (expected == 0 && hundredths != 0 ? 1 : expected));
        Require(ParseClockHundredths(formed) == std::int64_t{expected} * 100 + hundredths);
        // One leading blank still fits the twelve characters.
        Require(ParseClockTime(u' ' + formed) == ParseClockTime(formed));
    }
    return 0;
}
