// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateTimeFormat.h"
#include "main/naming/DateFormats.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeFormat, TheSixFormatsAndTheirListEntries)
{
    const DateTime date = FromFields(2024, 5, 3, 14, 5, 9);
    // The order of this list is the order of the indexes that DateFormatIndex returns.
    EXPECT_EQ(DateFormatChoices(date), (QStringList{"2024.05.03_14.05.09", "24.05.03_14.05.09", "2024.05.03.14.05.09",
                                                    "24.05.03.14.05.09", "20240503140509", "240503140509"}));
    struct Case
    {
        QString stored;
        int index;
    };
    // Each stored format maps to its place in the list; an empty string and an unknown one
    // ("%Y%M%D", with the wrong case) both fall back to index 0.
    const Case cases[] = {{"%Y.%m.%d_%H.%M.%S", 0},
                          {"%y.%m.%d.%H.%M.%S", 3},
                          {"%Y%m%d%H%M%S", 4},
                          {"%y%m%d%H%M%S", 5},
                          {"", 0},
                          {"%Y%M%D", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(DateFormatIndex(c.stored), c.index) << c.stored.toStdString();
    }
}

TEST(DateTimeFormat, InvalidEmptyAndOverlongDates)
{
    EXPECT_EQ(FormatDateTime(DateTime::Invalid(), u"%Y"), QStringLiteral("Invalid DateTime"));
    // A days value this far out formats like an invalid date.
    EXPECT_EQ(FormatDateTime(DateTime::FromDays(3e6), u"%Y"), QStringLiteral("Invalid DateTime"));
    // An empty date gives an empty string, not the invalid text.
    EXPECT_EQ(FormatDateTime(DateTime{}, u"%Y"), QString());
    const DateTime date = FromFields(2024, 5, 3, 14, 5, 9);
    // 255 characters and the terminator fit into the buffer, one more does not.
    EXPECT_EQ(FormatDateTime(date, QString(251, u'x') + QStringLiteral("%Y")).size(), 255);
    EXPECT_EQ(FormatDateTime(date, QString(252, u'x') + QStringLiteral("%Y")), QString());
}

TEST(DateTimeFormat, NoLocaleReachesTheText)
{
    // The test main runs under de_DE.UTF-8: names and the full form must still be the "C" locale's.
    const DateTime date = FromFields(2024, 5, 3, 14, 5, 9);
    // Under the "C" locale %c pads the day of the month with a blank, giving "May  3".
    EXPECT_EQ(FormatDateTime(date, u"%A %B %c"), QStringLiteral("Friday May Fri May  3 14:05:09 2024"));
    // Characters outside Latin-1, including one beyond the BMP, pass through the format unchanged.
    EXPECT_EQ(FormatDateTime(date, u"Datei ä € 😀 %d"), QStringLiteral("Datei ä € 😀 03"));
    EXPECT_EQ(FormatListDate(FromFields(2021, 3, 5, 14, 7, 9)), QStringLiteral("05.03.2021 14:07:09"));
    EXPECT_EQ(FormatListDate(FromFields(1899, 12, 29, 6, 0, 0)), QStringLiteral("29.12.1899 06:00:00"));
    // The list date is dd.MM.yyyy HH:mm:ss, but a year below 1000 is not padded to four digits.
    EXPECT_EQ(FormatListDate(FromFields(100, 1, 1, 0, 0, 0)), QStringLiteral("01.01.100 00:00:00"));
}

} // namespace
