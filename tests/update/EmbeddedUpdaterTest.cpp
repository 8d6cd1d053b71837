// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The built updater, stripped of its symbols and debug information: the resource holds that file byte for
// byte, and it is the built program's code (the same program headers) without them.
TEST(EmbeddedUpdater, ResourceExe135IsTheBuiltUpdaterStrippedByteForByte)
{
    const QByteArray built = ReadAll(QStringLiteral(ZEPHYREL_FILE));
    ASSERT_GT(built.size(), 1000);
    const QByteArray stripped = ReadAll(QStringLiteral(EMBEDDED_ZEPHYREL_FILE));
    const QByteArray embedded = ReadAll(QStringLiteral(":/EXE/135"));
    EXPECT_EQ(embedded.size(), stripped.size());
    EXPECT_TRUE(embedded == stripped);

    ASSERT_TRUE(embedded.startsWith("\x7f"
                                    "ELF"));
    EXPECT_LT(embedded.size(), built.size());
    EXPECT_FALSE(embedded.contains(".symtab"));
    EXPECT_FALSE(embedded.contains(".debug_info"));
    // The ELF header up to the section table's offset (e_shoff, byte 40) is that of the built program.
    EXPECT_EQ(embedded.left(40), built.left(40));
}

} // namespace
