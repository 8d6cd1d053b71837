// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/LocalTime.h"

#include "tests/naming/DateTimePrinting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The test main sets TZ=Europe/Berlin: UTC+1 in winter, UTC+2 in summer.
TEST(LocalTime, MomentsBecomeLocalWallClockTime)
{
    struct Case
    {
        std::int64_t seconds;
        DateTimeFields expected;
    };
    const Case cases[] = {
        {1715500800, {2024, 5, 12, 10, 0, 0}},  // 2024-05-12 08:00:00 UTC, summer time
        {1705320000, {2024, 1, 15, 13, 0, 0}},  // 2024-01-15 12:00:00 UTC, winter time
        {1711846800, {2024, 3, 31, 3, 0, 0}},   // the first moment of summer time
        {1711846799, {2024, 3, 31, 1, 59, 59}}, // the last moment of winter time
        {-315619200, {1960, 1, 1, 1, 0, 0}},    // before 1970
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToFields(DateTimeFromUnixTime(c.seconds)), c.expected) << c.seconds;
    }
    EXPECT_EQ(DateTimeFromUnixTime(std::int64_t{1} << 50).status, DateTime::Status::Invalid);
}

TEST(LocalTime, AFilesDateDropsThePartOfASecond)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("00020.mts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct timespec times[2] = {{1715500800, 0}, {1715500800, 900000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    EXPECT_EQ(ToFields(FileModifiedDate(path)), (DateTimeFields{2024, 5, 12, 10, 0, 0}));
    EXPECT_EQ(FileModifiedDate(dir.filePath(QStringLiteral("missing.mts"))).status, DateTime::Status::Invalid);
    EXPECT_TRUE(CurrentLocalDateTime().IsValid());
}

} // namespace
