// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputFileTime.h"
#include "main/naming/DateCorrection.h"
#include "main/naming/LocalTime.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Each test gets its own temporary directory. MakeFile writes one byte and then sets the times
// with utimensat: times[0] is the access time and times[1] the modification time, and flag 0
// follows symbolic links.
class OutputFileTime : public ::testing::Test
{
protected:
    // A file with the given access and modification times (seconds since 1970, with a part of a second).
    QString MakeFile(const QString& name, struct timespec access, struct timespec modified)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        const struct timespec times[2] = {access, modified};
        // The helpers return values, and gtest's ASSERT macros only work in void functions, so
        // they use EXPECT and go on after a failure.
        EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        return path;
    }

    static struct stat Status(const QString& path)
    {
        struct stat status = {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status;
    }

    QTemporaryDir m_dir;
};

constexpr struct timespec kInputTime = {1715500800, 700000000}; // 12.05.2024 10:00:00.7 in Berlin
// The access time has nanoseconds so the test can see that it is kept to the nanosecond.
constexpr struct timespec kOldAccess = {1600000000, 123456789};
constexpr struct timespec kOldModified = {1650000000, 0};

TEST_F(OutputFileTime, OutputGetsTheCorrectedInputDateAndKeepsItsAccessTime)
{
    const QString input = MakeFile(QStringLiteral("00020.mts"), kOldAccess, kInputTime);
    const DateTime modified = FileModifiedDate(input);
    struct Case
    {
        int correction;
        time_t expected;
    };
    // The input's .7 second is dropped when its date is read, so the corrections give 1715500800,
    // +3600 = 1715504400 and -90 = 1715500710. Each pass makes the output anew with the old times.
    for (const Case c : {Case{0, 1715500800}, Case{3600, 1715504400}, Case{-90, 1715500710}}) {
        const QString output = MakeFile(QStringLiteral("00020.mpg"), kOldAccess, kOldModified);
        EXPECT_TRUE(SetOutputFileTime(output, CorrectedDate(modified, c.correction))) << c.correction;
        const struct stat status = Status(output);
        EXPECT_EQ(status.st_mtim.tv_sec, c.expected) << c.correction;
        // The new modification time is set in whole seconds.
        EXPECT_EQ(status.st_mtim.tv_nsec, 0);
        EXPECT_EQ(status.st_atim.tv_sec, kOldAccess.tv_sec);
        EXPECT_EQ(status.st_atim.tv_nsec, kOldAccess.tv_nsec);
    }
}

TEST_F(OutputFileTime, LocalTimeDecidesDaylightSaving)
{
    const QString output = MakeFile(QStringLiteral("a.mpg"), kOldAccess, kOldModified);
    // The fields are local wall-clock time: 13:00 in January at UTC+1 and 14:00 in July at UTC+2
    // both stand for 12:00 UTC.
    ASSERT_TRUE(SetOutputFileTime(output, FromFields(2024, 1, 15, 13, 0, 0)));
    EXPECT_EQ(Status(output).st_mtim.tv_sec, 1705320000); // 12:00 UTC, winter
    ASSERT_TRUE(SetOutputFileTime(output, FromFields(2024, 7, 15, 14, 0, 0)));
    EXPECT_EQ(Status(output).st_mtim.tv_sec, 1721044800); // 12:00 UTC, summer
}

TEST_F(OutputFileTime, NothingChangesWithoutAFileOrADate)
{
    const QString missing = m_dir.filePath(QStringLiteral("fehlt.mpg"));
    // A missing output gives false, and the call does not create the file.
    EXPECT_FALSE(SetOutputFileTime(missing, FromFields(2024, 5, 12, 10, 0, 0)));
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString output = MakeFile(QStringLiteral("b.mpg"), kOldAccess, kOldModified);
    EXPECT_FALSE(SetOutputFileTime(output, DateTime::Invalid()));
    EXPECT_FALSE(SetOutputFileTime(output, DateTime{}));
    // 1e7 days lies past 9999-12-31 (day 2958465), so there are no fields and the call gives
    // false.
    EXPECT_FALSE(SetOutputFileTime(output, DateTime::FromDays(1e7)));
    // Before 1900: reported as done, the file keeps its times.
    EXPECT_TRUE(SetOutputFileTime(output, FromFields(1899, 12, 31, 23, 59, 59)));
    EXPECT_TRUE(SetOutputFileTime(output, FromFields(1850, 6, 1, 12, 0, 0)));
    // After both calls before 1900, the modification time and the access time are still the old
    // ones.
    const struct stat status = Status(output);
    EXPECT_EQ(status.st_mtim.tv_sec, kOldModified.tv_sec);
    EXPECT_EQ(status.st_atim.tv_sec, kOldAccess.tv_sec);
}

} // namespace
