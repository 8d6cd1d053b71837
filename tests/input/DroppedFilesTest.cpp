// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop of names becomes: local names from the desktop's URI list, folders one level deep, vanished
// files skipped, and names a Qt string cannot hold exactly set apart.
#include "main/input/DroppedFiles.h"

#include "common/platform/StringTable.h"
#include "resources/strings/MainStrings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::vector<QByteArray> Bytes(std::initializer_list<const char*> names)
{
    std::vector<QByteArray> result;
    for (const char* name : names) {
        result.emplace_back(name);
    }
    return result;
}

// Creates a file of size bytes under a name given as the file system's bytes.
bool MakeFile(const QByteArray& path, int size = 0)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    const QByteArray data(size, 'x');
    const bool written = size == 0 || ::write(fd, data.constData(), data.size()) == size;
    ::close(fd);
    return written;
}

QStringList Paths(const DroppedFiles& dropped)
{
    QStringList paths;
    for (const CRecurseData& entry : dropped.entries) {
        paths.append(entry.csPath);
    }
    return paths;
}

TEST(DroppedFilesTest, LocalNamesFromTheUriList)
{
    struct Case
    {
        const char* uriList;
        std::vector<QByteArray> expected;
    };
    const Case cases[] = {
        // Blanks and umlauts percent-encoded, lines ended by CR LF as the format wants.
        {"file:///home/nutzer/Videos/Urlaub%202024/Stra%C3%9Fe%20%C3%A4.mp4\r\nfile:///tmp/b.mts\r\n",
         Bytes({"/home/nutzer/Videos/Urlaub 2024/Stra\xc3\x9f"
                "e \xc3\xa4.mp4",
                "/tmp/b.mts"})},
        // A name in another encoding arrives as its own bytes.
        {"file:///tmp/%E4.mp4\n", Bytes({"/tmp/\xe4.mp4"})},
        // This machine by name; comments and empty lines; "?" and "#" end the path.
        {"# a comment\r\n\r\nfile://localhost/tmp/c.avi\r\nFILE:///tmp/d%23e.avi#frag\r\n",
         Bytes({"/tmp/c.avi", "/tmp/d#e.avi"})},
        // Other machines and other schemes are no local files.
        {"file://server/share/a.mp4\r\nhttp://example.org/a.mp4\r\nsmb://server/a.mp4\r\nfile:relative\r\n", {}},
        // No file name holds a zero byte: such a URL would name a different, shorter file.
        {"file:///tmp/a.mp4%00.txt\r\nfile:///tmp/b.mp4\r\n", Bytes({"/tmp/b.mp4"})},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LocalNamesFromUriList(test.uriList), test.expected) << test.uriList;
    }
}

TEST(DroppedFilesTest, LocalNamesFromArguments)
{
    const std::vector<QByteArray> names = LocalNamesFromArguments(
        {QStringLiteral("/tmp/a b/ä.mp4"), QStringLiteral("file:///tmp/x%20y.mp4"), QStringLiteral("rel.mp4")});
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], QByteArray("/tmp/a b/\xc3\xa4.mp4"));
    EXPECT_EQ(names[1], QByteArray("/tmp/x y.mp4"));
    EXPECT_EQ(names[2], QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("rel.mp4"))));
}

TEST(DroppedFilesTest, FoldersOneLevelDeepFilesAndVanishedNames)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Ordner/Unterordner")));
    ASSERT_TRUE(MakeFile(root + "/Ordner/eins.mp4", 10));
    ASSERT_TRUE(MakeFile(root + "/Ordner/zwei \xc3\xa4.mp4", 2000));
    ASSERT_TRUE(MakeFile(root + "/Ordner/Unterordner/tief.mp4"));
    ASSERT_TRUE(MakeFile(root + "/einzeln.mts", 1025));

    const DroppedFiles dropped = CollectDroppedFiles(
        {root + "/Ordner", root + "/einzeln.mts", root + "/verschwunden.mp4", root + "/einzeln.mts"});

    QStringList folderFiles = Paths(dropped).mid(0, 2);
    folderFiles.sort();
    EXPECT_EQ(folderFiles, (QStringList{dir.filePath(QStringLiteral("Ordner/eins.mp4")),
                                        dir.filePath(QStringLiteral("Ordner/zwei ä.mp4"))}));
    // The folder's files first, then the dropped file twice; the vanished one adds nothing.
    EXPECT_EQ(Paths(dropped).mid(2),
              (QStringList{dir.filePath(QStringLiteral("einzeln.mts")), dir.filePath(QStringLiteral("einzeln.mts"))}));
    EXPECT_EQ(dropped.entries.At(2).nSize, 1025u);
    EXPECT_TRUE(dropped.inexactNames.isEmpty());
}

TEST(DroppedFilesTest, NamesThatAreNoUtf8AreSetApart)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Ordner")));
    ASSERT_TRUE(MakeFile(root + "/Ordner/gut.mp4"));
    ASSERT_TRUE(MakeFile(root + "/Ordner/schl\xe4"
                                "cht.mp4"));
    ASSERT_TRUE(MakeFile(root + "/\xff.mp4"));

    const DroppedFiles dropped = CollectDroppedFiles({root + "/Ordner", root + "/\xff.mp4"});

    EXPECT_EQ(Paths(dropped), QStringList{dir.filePath(QStringLiteral("Ordner/gut.mp4"))});
    EXPECT_EQ(dropped.inexactNames, (QStringList{dir.filePath(QStringLiteral("Ordner/schl\uFFFDcht.mp4")),
                                                 dir.filePath(QStringLiteral("\uFFFD.mp4"))}));
    // Qt cannot remove what it cannot name.
    ::unlink(QByteArray(root + "/Ordner/schl\xe4"
                               "cht.mp4")
                 .constData());
    ::unlink(QByteArray(root + "/\xff.mp4").constData());
}

TEST(DroppedFilesTest, OneMessageListsTheNamesAndCountsTheRest)
{
    platform::InstallStringTable(MainStringTable());
    QStringList names;
    for (int i = 0; i < 25; ++i) {
        names.append(QStringLiteral("/tmp/\uFFFD%1.mp4").arg(i));
    }
    const QString text = InexactNamesMessage(names, 20);
    EXPECT_TRUE(text.contains(QStringLiteral("/tmp/\uFFFD19.mp4")));
    EXPECT_FALSE(text.contains(QStringLiteral("/tmp/\uFFFD20.mp4")));
    EXPECT_TRUE(text.contains(QStringLiteral("5 weitere"))) << text.toStdString();
    EXPECT_FALSE(InexactNamesMessage(names.mid(0, 2), 20).contains(QStringLiteral("weitere")));
}

} // namespace
