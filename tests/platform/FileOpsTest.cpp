#include "common/platform/FileOps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

namespace {

class FileOpsTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static mode_t Mode(const QString& path)
    {
        struct stat status = {};
        return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    QStringList Names() const
    {
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort(Qt::CaseSensitive);
        return names;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileOpsTest, AReplacementTakesTheNewBytesAndKeepsTheOldMode)
{
    Write(Path(QStringLiteral("Kestrix")), QByteArray("old"));
    chmod(QFile::encodeName(Path(QStringLiteral("Kestrix"))).constData(), 0751);
    QByteArray fresh(300000, 'n');
    Write(Path(QStringLiteral("download")), fresh);

    EXPECT_EQ(platform::ReplaceFileAtomically(Path(QStringLiteral("download")), Path(QStringLiteral("Kestrix"))), 0);
    EXPECT_EQ(Read(Path(QStringLiteral("Kestrix"))), fresh);
    EXPECT_EQ(Mode(Path(QStringLiteral("Kestrix"))), 0751u);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Kestrix"), QStringLiteral("download")}));
}

TEST_F(FileOpsTest, AFailedReplacementLeavesTheTargetAndNoTemporaryFile)
{
    Write(Path(QStringLiteral("Kestrix")), QByteArray("old"));
    EXPECT_EQ(platform::ReplaceFileAtomically(Path(QStringLiteral("missing")), Path(QStringLiteral("Kestrix"))),
              ENOENT);
    // A folder as the source is no file to install.
    EXPECT_EQ(platform::ReplaceFileAtomically(m_dir.path(), Path(QStringLiteral("Kestrix"))), EINVAL);
    EXPECT_EQ(Read(Path(QStringLiteral("Kestrix"))), QByteArray("old"));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Kestrix")});
}

TEST_F(FileOpsTest, ALinkAtTheTargetIsReplacedNotWrittenThrough)
{
    Write(Path(QStringLiteral("elsewhere")), QByteArray("keep"));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("elsewhere")), Path(QStringLiteral("Kestrix"))));
    Write(Path(QStringLiteral("download")), QByteArray("new"));

    EXPECT_EQ(platform::ReplaceFileAtomically(Path(QStringLiteral("download")), Path(QStringLiteral("Kestrix"))), 0);
    EXPECT_EQ(Read(Path(QStringLiteral("elsewhere"))), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("Kestrix"))).isSymLink());
    EXPECT_EQ(Read(Path(QStringLiteral("Kestrix"))), QByteArray("new"));
}

TEST_F(FileOpsTest, TheModificationTimeIsSetAndTheAccessTimeKept)
{
    Write(Path(QStringLiteral("a")), QByteArray("x"));
    struct stat before = {};
    ASSERT_EQ(stat(QFile::encodeName(Path(QStringLiteral("a"))).constData(), &before), 0);
    EXPECT_EQ(platform::SetFileModificationTime(Path(QStringLiteral("a")), 1000000000), 0);
    struct stat after = {};
    ASSERT_EQ(stat(QFile::encodeName(Path(QStringLiteral("a"))).constData(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
    EXPECT_EQ(platform::SetFileModificationTime(Path(QStringLiteral("none")), 1000000000), ENOENT);
}

} // namespace
