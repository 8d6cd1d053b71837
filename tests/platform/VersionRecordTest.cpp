// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/VersionRecord.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// This test program carries a version record made by the build, as both programs do.
TEST(VersionRecord, ReadsTheRecordOfTheProgramFile)
{
    // KESTRIX_TEST_VERSION is set by the build, so the record read from the running test binary
    // must match it exactly.
    const QString expected = QStringLiteral(KESTRIX_TEST_VERSION);
    EXPECT_EQ(platform::ReadVersionRecord(platform::OwnProgramFile()), expected);
}

TEST(VersionRecord, AFileWithoutRecordGivesTheEmptyText)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("plain"));
    // A system executable without a record is copied from either usual location; the assert fails
    // only if neither exists.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), copy) || QFile::copy(QStringLiteral("/usr/bin/true"), copy));
    EXPECT_EQ(platform::ReadVersionRecord(copy), QString());
    // A missing file yields the empty text too, not an error.
    EXPECT_EQ(platform::ReadVersionRecord(dir.filePath(QStringLiteral("missing"))), QString());

    QFile garbage(dir.filePath(QStringLiteral("garbage")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // Seven explicit bytes of an ELF header start followed by 200 bytes of 0xFF: the file looks
    // like an executable but holds nothing readable, and the result must still be empty.
    garbage.write(QByteArray("\x7f"
                             "ELF\x02\x01\x01",
                             7) +
                  QByteArray(200, '\xff'));
    garbage.close();
    EXPECT_EQ(platform::ReadVersionRecord(garbage.fileName()), QString());
}

} // namespace
