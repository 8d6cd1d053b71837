// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/FileOps.h"
#include "common/platform/TempPath.h"

#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests the platform file operations, each test in its own temporary folder. They cover replacing
// a file in one step, creating a file only where no entry of that name exists, writing a file
// whole or not at all, making private temporary folders and setting the modification time. The
// fixture's helpers write, read and stat files and list the folder, so each test can check that
// nothing temporary is left behind. Results are errno codes, with 0 for success.
class FileOpsTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on after
    // a failed open.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An unreadable or missing file reads as empty, which tests must tell apart by other checks.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The mask keeps the permission bits plus setuid, setgid and sticky. stat follows links, so a
    // link reports its target's mode. A failed stat gives 0.
    static mode_t Mode(const QString& path)
    {
        struct stat status = {};
        return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    QStringList Names() const
    {
        // Hidden and System are included so that dot files and dangling links also count as
        // leftovers. The sort makes comparisons independent of directory order.
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort(Qt::CaseSensitive);
        return names;
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(FileOpsTest, AReplacementTakesTheNewBytesAndKeepsTheOldMode)
{
    Write(Path(QStringLiteral("Kestrix")), QByteArray("old"));
    // The target's mode 0751 must survive, though the source was written with the default mode.
    chmod(QFile::encodeName(Path(QStringLiteral("Kestrix"))).constData(), 0751);
    QByteArray fresh(300000, 'n');
    Write(Path(QStringLiteral("download")), fresh);

    EXPECT_EQ(platform::ReplaceFileAtomically(Path(QStringLiteral("download")), Path(QStringLiteral("Kestrix"))), 0);
    EXPECT_EQ(Read(Path(QStringLiteral("Kestrix"))), fresh);
    EXPECT_EQ(Mode(Path(QStringLiteral("Kestrix"))), 0751u);
    // The source is still there afterwards, and nothing else is: no temporary file remains.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Kestrix"), QStringLiteral("download")}));
}

TEST_F(FileOpsTest, AFailedReplacementLeavesTheTargetAndNoTemporaryFile)
{
    Write(Path(QStringLiteral("Kestrix")), QByteArray("old"));
    // A missing source is reported as ENOENT before the target is touched.
    EXPECT_EQ(platform::ReplaceFileAtomically(Path(QStringLiteral("missing")), Path(QStringLiteral("Kestrix"))),
              ENOENT);
    // A folder as the source is no file to install.
    EXPECT_EQ(platform::ReplaceFileAtomically(m_dir.path(), Path(QStringLiteral("Kestrix"))), EINVAL);
    // After both failures the target still holds its old bytes.
    EXPECT_EQ(Read(Path(QStringLiteral("Kestrix"))), QByteArray("old"));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Kestrix")});
}

TEST_F(FileOpsTest, ALinkAtTheTargetIsReplacedNotWrittenThrough)
{
    Write(Path(QStringLiteral("elsewhere")), QByteArray("keep"));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("elsewhere")), Path(QStringLiteral("Kestrix"))));
    Write(Path(QStringLiteral("download")), QByteArray("new"));

    EXPECT_EQ(platform::ReplaceFileAtomically(Path(QStringLiteral("download")), Path(QStringLiteral("Kestrix"))), 0);
    // The link's target keeps its content, so the replacement removed the link instead of writing
    // through it.
    EXPECT_EQ(Read(Path(QStringLiteral("elsewhere"))), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("Kestrix"))).isSymLink());
    EXPECT_EQ(Read(Path(QStringLiteral("Kestrix"))), QByteArray("new"));
}

// WriteNewFile must give EEXIST for any existing entry, even a dangling link, and leave the entry
// as it was.
TEST_F(FileOpsTest, ANewFileIsNeverWrittenThroughWhatHasItsName)
{
    Write(Path(QStringLiteral("elsewhere")), QByteArray("keep"));
    struct Case
    {
        const char* name;
        std::function<void(const QString& path)> make;
    };
    const Case cases[] = {
        {"file", [](const QString& path) { Write(path, QByteArray("old")); }},
        {"link to a file", [this](const QString& path) { QFile::link(Path(QStringLiteral("elsewhere")), path); }},
        {"dangling link", [this](const QString& path) { QFile::link(Path(QStringLiteral("nowhere")), path); }},
        {"folder", [](const QString& path) { QDir().mkdir(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name also serves as the file name, so every case gets its own entry.
        const QString path = Path(QString::fromLatin1(c.name));
        c.make(path);
        const QFileInfo before(path);
        EXPECT_EQ(platform::WriteNewFile(path, QByteArray("new"), 0700), EEXIST);
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
    }
    EXPECT_EQ(Read(Path(QStringLiteral("elsewhere"))), QByteArray("keep"));
    // A write through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("nowhere"))));
    EXPECT_EQ(Read(Path(QStringLiteral("file"))), QByteArray("old"));

    EXPECT_EQ(platform::WriteNewFile(Path(QStringLiteral("Zephyrel")), QByteArray("bytes"), 0700), 0);
    EXPECT_EQ(Read(Path(QStringLiteral("Zephyrel"))), QByteArray("bytes"));
    // 0700 is unaffected by the usual umask values, so the requested mode must be seen exactly.
    EXPECT_EQ(Mode(Path(QStringLiteral("Zephyrel"))), 0700u);
}

TEST_F(FileOpsTest, ANewFileThatCannotBeWrittenWholeIsRemoved)
{
    // The file size limit makes the write fail part way, as a full disk does.
    struct rlimit old = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit returns EFBIG instead of ending the process.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // A 4096-byte limit against a 10000-byte write means the file is cut short part way through.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int error = platform::WriteNewFile(Path(QStringLiteral("Zephyrel")), QByteArray(10000, 'x'), 0700);
    // The limit and handler are restored before any assertion, so a failure cannot leave them set
    // for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, EFBIG);
    // The partial file must be gone, not left truncated.
    EXPECT_TRUE(Names().isEmpty());
}

TEST_F(FileOpsTest, ATemporaryFolderIsNewAndPrivate)
{
    const QString first = platform::CreateTempFolder(QStringLiteral("Zephyrel-"));
    const QString second = platform::CreateTempFolder(QStringLiteral("Zephyrel-"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // Two calls with the same prefix must give two distinct folders.
    EXPECT_NE(first, second);
    for (const QString& folder : {first, second}) {
        // The result is TempPath(), then the prefix, then a unique part, ending in a slash.
        EXPECT_TRUE(folder.startsWith(platform::TempPath() + QStringLiteral("Zephyrel-"))) << folder.toStdString();
        EXPECT_TRUE(folder.endsWith(u'/'));
        struct stat status = {};
        // lstat does not follow links, so a link in the folder's place would fail the directory
        // check.
        ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        EXPECT_EQ(status.st_uid, getuid());
        // The folder is empty, so rmdir is enough to remove it.
        QDir().rmdir(folder);
    }
}

TEST_F(FileOpsTest, AWriteThatFailsOnAFullDiskKeepsTheOldFile)
{
    for (const FullDisk::Kind kind : FullDisk::Kinds()) {
        SCOPED_TRACE(FullDisk::Name(kind));
        FullDisk disk(kind);
        ASSERT_TRUE(disk.IsValid());
        const QString path = disk.Folder() + QStringLiteral("/Kestrix.ini");
        // The first write, with space free, succeeds and sets the old content.
        ASSERT_EQ(platform::WriteFileAtomically(path, QByteArray("[FFMPEG]\nParallel=3\n")).nError, 0);

        disk.Fill();
        const platform::AtomicWrite written = platform::WriteFileAtomically(path, QByteArray(1000, 'n'));
        disk.Free();

        // Which of the two errors appears depends on how the disk kind runs out of space.
        EXPECT_TRUE(written.nError == ENOSPC || written.nError == EFBIG) << written.nError;
        EXPECT_TRUE(written.bCreated);
        EXPECT_EQ(Read(path), QByteArray("[FFMPEG]\nParallel=3\n"));
        // Only the settings file is left, so the failed write removed its temporary file.
        EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Kestrix.ini")});
    }
}

TEST_F(FileOpsTest, AWholeWriteKeepsTheModeAndWritesThroughALink)
{
    const QString real = Path(QStringLiteral("real.ini"));
    Write(real, QByteArray("old"));
    chmod(QFile::encodeName(real).constData(), 0640);
    ASSERT_TRUE(QFile::link(real, Path(QStringLiteral("Kestrix.ini"))));

    // Writing through the link name must keep the link and change the file it points to.
    const platform::AtomicWrite written = platform::WriteFileAtomically(Path(QStringLiteral("Kestrix.ini")), "new");
    EXPECT_EQ(written.nError, 0);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("Kestrix.ini"))).isSymLink());
    EXPECT_EQ(Read(real), QByteArray("new"));
    EXPECT_EQ(Mode(real), 0640u);
    struct stat status = {};
    ASSERT_EQ(stat(QFile::encodeName(real).constData(), &status), 0);
    // The stat in the result matches the real file as it stands after the write: the same inode
    // and the same change time.
    EXPECT_EQ(written.written.st_ino, status.st_ino);
    EXPECT_EQ(written.written.st_ctim.tv_nsec, status.st_ctim.tv_nsec);

    // A new file gets the usual mode of new files.
    const mode_t mask = umask(022);
    EXPECT_EQ(platform::WriteFileAtomically(Path(QStringLiteral("neu.profile")), "x").nError, 0);
    umask(mask);
    EXPECT_EQ(Mode(Path(QStringLiteral("neu.profile"))), 0644u);
    // A folder at the path is refused with EINVAL.
    EXPECT_EQ(platform::WriteFileAtomically(m_dir.path(), "x").nError, EINVAL);
}

TEST_F(FileOpsTest, TheModificationTimeIsSetAndTheAccessTimeKept)
{
    Write(Path(QStringLiteral("a")), QByteArray("x"));
    struct stat before = {};
    ASSERT_EQ(stat(QFile::encodeName(Path(QStringLiteral("a"))).constData(), &before), 0);
    // 1000000000 is a time in whole seconds since the epoch.
    EXPECT_EQ(platform::SetFileModificationTime(Path(QStringLiteral("a")), 1000000000), 0);
    struct stat after = {};
    ASSERT_EQ(stat(QFile::encodeName(Path(QStringLiteral("a"))).constData(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
    // Only the modification time changes, and the access time keeps its earlier value.
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
    EXPECT_EQ(platform::SetFileModificationTime(Path(QStringLiteral("none")), 1000000000), ENOENT);
}

} // namespace
