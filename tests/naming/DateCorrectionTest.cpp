// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateCorrection.h"

#include "tests/naming/DateTimePrinting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DateCorrection, CalculatorGivesWholeSecondsFromFileMomentToReference)
{
    struct Case
    {
        const char* name;
        QDate fileDate;
        QTime fileTime;
        QDate referenceDate;
        QTime referenceTime;
        std::int32_t expected;
    };
    const QDate may12(2024, 5, 12);
    // The result is whole seconds from the file's moment to the reference, with milliseconds
    // dropped before subtracting (10:00:00.999 to 10:00:01.001 gives 1). "largest" spans exactly
    // 2147483647 seconds, the int32 maximum; spans beyond it clamp to the int32 maximum or minimum
    // instead of wrapping. A missing time or date, or year 50, gives 0. Crossing 1899-12-30, the
    // date the cases call day 0, adds up like any other midnight.
    const Case cases[] = {
        {"reference later", may12, QTime(10, 0, 0), may12, QTime(10, 1, 30), 90},
        {"reference earlier", may12, QTime(10, 1, 30), may12, QTime(10, 0, 0), -90},
        {"same moment", may12, QTime(10, 0, 0), may12, QTime(10, 0, 0), 0},
        {"milliseconds ignored", may12, QTime(10, 0, 0, 999), may12, QTime(10, 0, 1, 1), 1},
        {"over midnight", QDate(2024, 5, 11), QTime(23, 59, 0), may12, QTime(0, 1, 0), 120},
        // Clocks in Berlin jump from 02:00 to 03:00 that night: only wall-clock time counts.
        {"across daylight saving", QDate(2024, 3, 31), QTime(1, 30, 0), QDate(2024, 3, 31), QTime(3, 30, 0), 7200},
        {"across day 0", QDate(1899, 12, 29), QTime(23, 59, 59), QDate(1899, 12, 30), QTime(0, 0, 1), 2},
        {"before day 0", QDate(1899, 12, 29), QTime(6, 0, 0), QDate(1899, 12, 29), QTime(18, 0, 0), 43200},
        {"largest", QDate(2000, 1, 1), QTime(0, 0, 0), QDate(2068, 1, 19), QTime(3, 14, 7), 2147483647},
        {"too far ahead", QDate(2000, 1, 1), QTime(0, 0, 0), QDate(2100, 1, 1), QTime(0, 0, 0),
         std::numeric_limits<std::int32_t>::max()},
        {"too far back", QDate(2100, 1, 1), QTime(0, 0, 0), QDate(2000, 1, 1), QTime(0, 0, 0),
         std::numeric_limits<std::int32_t>::min()},
        {"no valid time", may12, QTime(), may12, QTime(10, 0, 0), 0},
        {"no valid date", may12, QTime(10, 0, 0), QDate(), QTime(10, 0, 0), 0},
        {"year outside the calendar", QDate(50, 1, 1), QTime(0, 0, 0), may12, QTime(10, 0, 0), 0},
    };
    for (const Case& c : cases) {
        // The case name labels a failing comparison.
        EXPECT_EQ(RecalculateCorrection(c.fileDate, c.fileTime, c.referenceDate, c.referenceTime), c.expected)
            << c.name;
    }
}

TEST(DateCorrection, CorrectedDateAddsTheSeconds)
{
    const DateTime modified = FromFields(2024, 5, 12, 10, 0, 0);
    EXPECT_EQ(ToFields(CorrectedDate(modified, 3600)), (DateTimeFields{2024, 5, 12, 11, 0, 0}));
    EXPECT_EQ(ToFields(CorrectedDate(modified, -90)), (DateTimeFields{2024, 5, 12, 9, 58, 30}));
    EXPECT_EQ(ToFields(CorrectedDate(modified, 0)), ToFields(modified));
    // Even the most negative int, 2^31 seconds or about 68 years back, still yields a valid date:
    // 2024-05-12 10:00:00 becomes 1956-04-24 06:45:52.
    EXPECT_EQ(ToFields(CorrectedDate(modified, std::numeric_limits<int>::min())),
              (DateTimeFields{1956, 4, 24, 6, 45, 52}));
    // An invalid date stays invalid and an empty one stays empty, whatever the correction.
    EXPECT_EQ(CorrectedDate(DateTime::Invalid(), 3600).status, DateTime::Status::Invalid);
    EXPECT_TRUE(CorrectedDate(DateTime{}, 3600).IsEmpty());
    // Seconds become a fraction of a day: 43200 / 86400 = 0.5.
    EXPECT_DOUBLE_EQ(CorrectionSpan(43200).dDays, 0.5);
}

} // namespace
