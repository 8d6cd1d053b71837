#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EmbeddedUpdater, ResourceExe135IsTheBuiltUpdaterByteForByte)
{
    const QByteArray built = ReadAll(QStringLiteral(ZEPHYREL_FILE));
    ASSERT_GT(built.size(), 1000);
    const QByteArray embedded = ReadAll(QStringLiteral(":/EXE/135"));
    EXPECT_EQ(embedded.size(), built.size());
    EXPECT_TRUE(embedded == built);
}

} // namespace
