// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateTime.h"
#include "main/naming/DateSpan.h"

#include "tests/naming/DateTimePrinting.h"

#include <gtest/gtest.h>

namespace {

// Builds the fields in the order year, month, day, hour, minute, second; aggregate initialisation
// depends on DateTimeFields declaring its members in that same order.
DateTimeFields Fields(int year, int month, int day, int hour, int minute, int second)
{
    return DateTimeFields{year, month, day, hour, minute, second};
}

TEST(DateTime, CalendarFieldsAndStoredDaysAgree)
{
    struct Case
    {
        DateTimeFields fields;
        double days;
    };
    // Day 0 is 30.12.1899 00:00, so 31.12.1899 12:00 is 1 + 0.5 = 1.5. Before day 0 the time of
    // day is added away from zero: 29.12.1899 06:00 is day -1 with 0.25 of a day, stored as -1.25.
    // The last two cases are the ends of the calendar range, 100-01-01 at -657434 and 9999-12-31
    // at 2958465.
    const Case cases[] = {
        {Fields(1899, 12, 30, 0, 0, 0), 0.0},
        {Fields(1899, 12, 31, 12, 0, 0), 1.5},
        // Before day 0 the day counts back while the time of day still counts forward.
        {Fields(1899, 12, 29, 6, 0, 0), -1.25},
        {Fields(1899, 12, 29, 18, 0, 0), -1.75},
        {Fields(1899, 12, 28, 0, 0, 0), -2.0},
        {Fields(2024, 5, 12, 10, 0, 0), 45424.0 + 10.0 / 24.0},
        {Fields(100, 1, 1, 0, 0, 0), -657434.0},
        {Fields(9999, 12, 31, 0, 0, 0), 2958465.0},
    };
    // Each case is checked both ways: the fields must give exactly the stored days, and those days
    // must give back the same fields.
    for (const Case& c : cases) {
        const DateTime date = FromFields(c.fields);
        // ASSERT ends the whole test at the first case that fails, so later cases are not run; the
        // streamed value names the failing case.
        ASSERT_TRUE(date.IsValid()) << c.days;
        EXPECT_DOUBLE_EQ(date.dDays, c.days);
        EXPECT_EQ(ToFields(date), c.fields) << c.days;
    }
}

TEST(DateTime, FieldsOutOfRangeGiveAnInvalidDate)
{
    // Each entry breaks one bound: 30 February in the leap year 2024, month 13, year 99, year
    // 10000, hour 24, minute 60, second 60 and a negative hour.
    for (const DateTimeFields& fields :
         {Fields(2024, 2, 30, 0, 0, 0), Fields(2023, 13, 1, 0, 0, 0), Fields(99, 12, 31, 0, 0, 0),
          Fields(10000, 1, 1, 0, 0, 0), Fields(2024, 1, 1, 24, 0, 0), Fields(2024, 1, 1, 0, 60, 0),
          Fields(2024, 1, 1, 0, 0, 60), Fields(2024, 1, 1, -1, 0, 0)}) {
        EXPECT_EQ(FromFields(fields).status, DateTime::Status::Invalid) << fields.nYear << "-" << fields.nMonth;
    }
    // One day past each end of the range (2958465 + 1 and -657434 - 1) gives no fields, and so do
    // an invalid and a default-constructed DateTime. The result of ToFields is tested as a bool.
    EXPECT_FALSE(ToFields(DateTime::FromDays(2958466.0)));
    EXPECT_FALSE(ToFields(DateTime::FromDays(-657435.0)));
    EXPECT_FALSE(ToFields(DateTime::Invalid()));
    EXPECT_FALSE(ToFields(DateTime{}));
}

TEST(DateTime, ValuesJustBelowZeroFollowTheHalfSecondRule)
{
    // Above minus half a second a value is read as it is (rounded to 30.12.1899 00:00:00); from there on
    // its fraction counts forward from day 0, so minus one second is one second past midnight.
    EXPECT_EQ(ToFields(DateTime::FromDays(-0.4 / 86400.0)), Fields(1899, 12, 30, 0, 0, 0));
    // -1/86400 is past minus half a second, so its fraction counts forward from 30.12.1899.
    EXPECT_EQ(ToFields(DateTime::FromDays(-1.0 / 86400.0)), Fields(1899, 12, 30, 0, 0, 1));
    // Stored -1.25 (29.12.1899 06:00) is day -1 plus 0.25 on a scale where time runs forward,
    // which gives -0.75. StoredDays turns -0.75 back into -1.25.
    EXPECT_DOUBLE_EQ(ContinuousDays(-1.25), -0.75);
    EXPECT_DOUBLE_EQ(StoredDays(-0.75), -1.25);
    // A value above minus half a second passes through ContinuousDays unchanged.
    EXPECT_DOUBLE_EQ(ContinuousDays(-0.4 / 86400.0), -0.4 / 86400.0);
}

TEST(DateTime, SpansMoveDatesOnTheContinuousScale)
{
    struct Case
    {
        DateTimeFields start;
        std::int64_t seconds;
        DateTimeFields expected;
    };
    // Every case is also undone by moving the other way. In the day-0 case, 29.12.1899 18:00
    // (stored -1.75, continuous -0.25) plus 12 hours gives continuous 0.25, which is 30.12.1899
    // 06:00.
    const Case cases[] = {
        {Fields(2024, 5, 12, 10, 0, 0), 3600, Fields(2024, 5, 12, 11, 0, 0)},
        {Fields(2024, 5, 12, 10, 0, 0), -90, Fields(2024, 5, 12, 9, 58, 30)},
        {Fields(2024, 12, 31, 23, 30, 0), 3600, Fields(2025, 1, 1, 0, 30, 0)},
        {Fields(1899, 12, 29, 18, 0, 0), 12 * 3600, Fields(1899, 12, 30, 6, 0, 0)},
        {Fields(1899, 12, 30, 6, 0, 0), -12 * 3600, Fields(1899, 12, 29, 18, 0, 0)},
        {Fields(1899, 12, 30, 0, 0, 0), -1, Fields(1899, 12, 29, 23, 59, 59)},
        {Fields(1800, 1, 1, 0, 0, 0), 3600, Fields(1800, 1, 1, 1, 0, 0)},
        {Fields(1800, 1, 1, 23, 0, 0), -3600, Fields(1800, 1, 1, 22, 0, 0)},
    };
    for (const Case& c : cases) {
        const DateTime moved = FromFields(c.start) + SpanFromSeconds(c.seconds);
        EXPECT_EQ(ToFields(moved), c.expected) << c.start.nYear << " " << c.seconds;
        // Subtracting the same span must give back the start, so for these inputs adding a span
        // can be undone.
        EXPECT_EQ(ToFields(moved - SpanFromSeconds(c.seconds)), c.start) << c.start.nYear << " " << c.seconds;
    }
    // Checks the stored form: 06:00 on day 0 is 0.25, and minus half a day gives continuous -0.25,
    // which is stored as -1.75.
    EXPECT_DOUBLE_EQ((FromFields(1899, 12, 30, 6, 0, 0) + SpanFromSeconds(-12 * 3600)).dDays, -1.75);
}

TEST(DateTime, DifferencesAreWallClockDays)
{
    // -1.25 and 0.25 are one day apart, not one and a half.
    const DateSpan day = FromFields(1899, 12, 30, 6, 0, 0) - FromFields(1899, 12, 29, 6, 0, 0);
    ASSERT_TRUE(day.IsValid());
    // Continuous values 0.25 - (-0.75) give exactly one day.
    EXPECT_DOUBLE_EQ(day.dDays, 1.0);
    const DateSpan back = FromFields(1899, 12, 29, 6, 0, 0) - FromFields(1899, 12, 29, 18, 0, 0);
    // 06:00 minus 18:00 on the same day before day 0 is -0.5, even though the stored values -1.25
    // and -1.75 differ the other way.
    EXPECT_DOUBLE_EQ(back.dDays, -0.5);
}

TEST(DateTime, SpansBeyondTheLimitAndResultsOffTheCalendarAreInvalid)
{
    // A span may reach 3615897 days in either direction; going past that by as little as 0.01
    // makes it invalid.
    EXPECT_TRUE(SpanFromDays(3615897.0).IsValid());
    EXPECT_TRUE(SpanFromDays(-3615897.0).IsValid());
    EXPECT_FALSE(SpanFromDays(3615897.01).IsValid());
    EXPECT_FALSE(SpanFromDays(-3615897.01).IsValid());
    // The whole calendar range is 2958465 + 657434 = 3615899 days, which is more than the span
    // limit, so this difference is invalid.
    EXPECT_FALSE((FromFields(9999, 12, 31, 0, 0, 0) - FromFields(100, 1, 1, 0, 0, 0)).IsValid());
    // Both spans here are valid, but the results fall past 9999-12-31 23:59:59 or before 100-01-01
    // 00:00:00, so the result is Invalid.
    EXPECT_EQ((FromFields(9999, 12, 31, 23, 0, 0) + SpanFromSeconds(3600)).status, DateTime::Status::Invalid);
    EXPECT_EQ((FromFields(100, 1, 1, 0, 0, 0) + SpanFromSeconds(-1)).status, DateTime::Status::Invalid);
    // 1e9 days is already over the span limit.
    EXPECT_EQ((FromFields(2024, 1, 1, 0, 0, 0) + SpanFromDays(1e9)).status, DateTime::Status::Invalid);
}

TEST(DateTime, EmptyAndInvalidCarryThrough)
{
    EXPECT_TRUE((DateTime{} + SpanFromSeconds(60)).IsEmpty());
    EXPECT_EQ((DateTime::Invalid() + SpanFromSeconds(60)).status, DateTime::Status::Invalid);
    // When one side is empty the result is Empty, even if the other side is Invalid.
    EXPECT_EQ((DateTime::Invalid() - DateTime{}).status, DateTime::Status::Empty);
    EXPECT_EQ((FromFields(2024, 1, 1, 0, 0, 0) - DateTime::Invalid()).status, DateTime::Status::Invalid);
}

TEST(DateTime, ComparisonFollowsTime)
{
    const DateTime morning = FromFields(1899, 12, 29, 6, 0, 0);  // -1.25
    const DateTime evening = FromFields(1899, 12, 29, 18, 0, 0); // -1.75
    // Comparison follows time, not the stored value: morning is stored higher (-1.25 against
    // -1.75) but still compares as earlier.
    EXPECT_EQ(CompareDateTimes(morning, evening), -1);
    EXPECT_EQ(CompareDateTimes(evening, morning), 1);
    EXPECT_EQ(CompareDateTimes(morning, morning), 0);
    // A comparison with an invalid or empty date gives 0, so 0 does not prove that two dates are
    // equal.
    EXPECT_EQ(CompareDateTimes(morning, DateTime::Invalid()), 0);
    EXPECT_EQ(CompareDateTimes(DateTime{}, evening), 0);
}

} // namespace
