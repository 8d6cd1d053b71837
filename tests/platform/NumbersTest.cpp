// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>

namespace {

// The whole suite runs under de_DE.UTF-8; this proves the environment really has a decimal comma, so the
// checks below would catch a locale-dependent conversion.
TEST(Numbers, SuiteRunsUnderAGermanLocale)
{
    // localeconv reports the C library's current numeric settings, so this fails unless the
    // program has switched LC_NUMERIC to the German locale before the tests run.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "de_DE.UTF-8 must be generated (see scripts/setup.sh)";
}

// Both formatters must write a point whatever the locale; FormatFixed rounds to the given number
// of places (2.456 with 2 gives 2.46) and fills with zeros (44.1 with 3 gives 44.100).
TEST(Numbers, FormatsWithoutTheLocale)
{
    EXPECT_EQ(platform::FormatInt(0), u"0");
    EXPECT_EQ(platform::FormatInt(-42), u"-42");
    EXPECT_EQ(platform::FormatInt(std::numeric_limits<std::int64_t>::max()), u"9223372036854775807");
    EXPECT_EQ(platform::FormatFixed(30000.0, 2), u"30000.00");
    EXPECT_EQ(platform::FormatFixed(1500.5, 2), u"1500.50");
    EXPECT_EQ(platform::FormatFixed(44.1, 3), u"44.100");
    EXPECT_EQ(platform::FormatFixed(11.025, 3), u"11.025");
    EXPECT_EQ(platform::FormatFixed(2.456, 2), u"2.46");
    EXPECT_EQ(platform::FormatFixed(25.0, 2), u"25.00");
    // PadLeft fills with spaces up to the width but leaves a longer text whole, so 1000 stays four
    // characters at width 3.
    EXPECT_EQ(platform::PadLeft(QStringLiteral("7"), 3), u"  7");
    EXPECT_EQ(platform::PadLeft(QStringLiteral("1000"), 3), u"1000");
}

struct IntCase
{
    const char16_t* text;
    int expected;
};

TEST(Numbers, ReadsLeadingWholeNumbers)
{
    // Leading blanks and tabs are skipped, a sign must touch the digits (so "- 5" reads 0),
    // reading stops at the first non-digit including a comma or point, text without digits gives
    // 0, and values beyond int are clamped to its limits.
    const IntCase cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"42", 42},
        {u"  42", 42},
        {u"\t-7x", -7},
        {u"+8", 8},
        {u"12abc", 12},
        {u"44,1", 44},
        {u"1.9", 1},
        {u"- 5", 0},
        {u"99999999999", std::numeric_limits<int>::max()},
        {u"-99999999999", std::numeric_limits<int>::min()},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(platform::ReadLeadingInt(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    }
    // The 64-bit reader reaches both ends of its range exactly and clamps a 20-digit value to the
    // maximum.
    EXPECT_EQ(platform::ReadLeadingInt64(u"9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(platform::ReadLeadingInt64(u"-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(platform::ReadLeadingInt64(u"99999999999999999999"), std::numeric_limits<std::int64_t>::max());
}

struct DoubleCase
{
    const char16_t* text;
    double expected;
};

TEST(Numbers, ReadsLeadingDecimalsWithAPointOnly)
{
    // Only a point separates decimals, so "44,1" reads 44; a point may lack digits on one side, an
    // exponent without digits is dropped ("2e+" reads 2), overflow clamps to the largest double
    // and underflow gives 0.
    const DoubleCase cases[] = {
        {u"", 0.0},          {u"x", 0.0},           {u"44,1", 44.0},
        {u"44.1", 44.1},     {u" 1500.5K", 1500.5}, {u"-2.5", -2.5},
        {u".5", 0.5},        {u"5.", 5.0},          {u".", 0.0},
        {u"1e3", 1000.0},    {u"2e", 2.0},          {u"2e+", 2.0},
        {u"11.025", 11.025}, {u"+3", 3.0},          {u"1e400", std::numeric_limits<double>::max()},
        {u"1e-400", 0.0},
    };
    for (const DoubleCase& c : cases) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a result that rounds slightly
        // differently from the literal still passes.
        EXPECT_DOUBLE_EQ(platform::ReadLeadingDouble(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
