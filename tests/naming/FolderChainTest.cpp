// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/FolderChain.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(FolderChain, CreatesMissingFoldersAndRefusesBlanksBesideSeparators)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // A plain file named datei makes the paths that go through it or end on it fail.
    QFile file(root + QStringLiteral("/datei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case
    {
        QString path;
        bool result;
        QString mustExist; // empty: nothing is checked
    };
    // Runs of slashes and a trailing slash collapse ("/e//f///" makes /e/f), blanks inside a name
    // are accepted, "/" and the empty path both succeed, and a file where a folder is needed gives
    // false.
    const Case cases[] = {
        {root, true, root},
        {root + "/", true, root},
        {root + "/a/b/c/d", true, root + "/a/b/c/d"},
        {root + "/e//f///", true, root + "/e/f"},
        {root + "/Video mit Blank/Out", true, root + "/Video mit Blank/Out"},
        {"/", true, "/"},
        {"", true, ""},
        {root + "/datei/unter", false, ""},
        {root + "/datei", false, ""},
    };
    // All cases share one temporary directory and run in order; a chain that already exists
    // returns true.
    for (const Case& c : cases) {
        EXPECT_EQ(CreateFolderChain(c.path), c.result) << c.path.toStdString();
        if (!c.mustExist.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.mustExist).isDir()) << c.mustExist.toStdString();
        }
    }

    // Refused before anything is made.
    for (const QString& refused :
         {root + "/Video /Out", root + "/Video/ Out", root + "/Video/Out ", root + "/Video/Out /"}) {
        EXPECT_FALSE(CreateFolderChain(refused)) << refused.toStdString();
    }
    // Neither "Video" nor "Video " exists, so the blank was refused before the first folder of the
    // chain was made.
    EXPECT_FALSE(QFileInfo::exists(root + "/Video"));
    EXPECT_FALSE(QFileInfo::exists(root + "/Video "));
}

TEST(FolderChain, ARelativePathGrowsFromTheCurrentDirectory)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const bool made = CreateFolderChain(QStringLiteral("rel/tiefer"));
    // The working directory belongs to the whole process, so it is restored right after the call
    // and before any check, for the tests that follow.
    QDir::setCurrent(previous);
    EXPECT_TRUE(made);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("rel/tiefer"))).isDir());
}

TEST(FolderChain, PathsLongerThanAFileNamePartStayWhole)
{
    QTemporaryDir dir;
    QString path = dir.path();
    // Twelve names of about 38 characters give a path of over 460 characters. A limit meant for a
    // single name must not be applied to the whole path.
    for (int level = 0; level < 12; ++level) {
        path += QStringLiteral("/ordner_mit_einem_recht_langen_namen_%1").arg(level);
    }
    ASSERT_GT(path.size(), 255);
    EXPECT_TRUE(CreateFolderChain(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

} // namespace
