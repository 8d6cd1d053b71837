// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/UpdaterDeletion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Fixture with a root temporary folder whose "tmp/" subfolder plays the temporary path, alongside
// an "outside" folder that the temporary path reaches only through links.
class UpdaterDeletionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // The trailing slash lets each path be built by plain concatenation, as in m_temp +
        // "launch/Zephyrel".
        m_temp = m_root.filePath(u"tmp/"_s);
        QDir().mkpath(m_temp);
        // The launch folder holds the updater and one other file, so the test below can show that
        // the folder is kept while anything else remains in it.
        Touch(u"launch/Zephyrel"_s);
        Touch(u"launch/Other"_s);
        Touch(u"Zephyrel"_s);
        Touch(u"a/b/Zephyrel"_s);
        QDir().mkpath(m_root.filePath(u"outside"_s));
        QFile file(m_root.filePath(u"outside/Zephyrel"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // "tmp/link" is a folder link leading out of the temporary path, so "link/Zephyrel"
        // resolves to outside/Zephyrel.
        ASSERT_TRUE(QFile::link(m_root.filePath(u"outside"_s), m_temp + u"link"_s));
        QDir().mkpath(m_temp + u"fileLink"_s);
        // "fileLink" is a real folder, but the updater file in it is a link to outside/Zephyrel.
        ASSERT_TRUE(QFile::link(m_root.filePath(u"outside/Zephyrel"_s), m_temp + u"fileLink/Zephyrel"_s));
    }

    // A fatal assertion here ends only this helper, not the calling test.
    void Touch(const QString& relative)
    {
        const QString path = m_temp + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_root;
    QString m_temp;
};

TEST_F(UpdaterDeletionTest, OnlyTheUpdaterFileInAFolderDirectlyInsideTheTemporaryPathIsAccepted)
{
    struct Case
    {
        QString path;
        // Passed as the third argument, it allows the updater to lie directly in the temporary
        // path.
        bool bTempPathItself;
        bool accepted;
        // The folder name expected in csFolderName when the path is accepted; empty for the
        // temporary path itself.
        QString folder;
    };
    const Case cases[] = {
        {m_temp + u"launch/Zephyrel"_s, false, true, u"launch"_s},
        {m_temp + u"launch/Other"_s, false, false, {}},
        {m_temp + u"Zephyrel"_s, false, false, {}},     // the temporary path itself: not this launch's folder
        {m_temp + u"Zephyrel"_s, true, true, {}},       // ... unless this program's launch had to use it
        {m_temp + u"a/b/Zephyrel"_s, false, false, {}}, // two levels down
        {m_temp + u"../outside/Zephyrel"_s, false, false, {}},
        {m_root.filePath(u"outside/Zephyrel"_s), false, false, {}},
        {m_temp + u"link/Zephyrel"_s, false, false, {}},     // the folder is a link
        {m_temp + u"fileLink/Zephyrel"_s, false, false, {}}, // the file is a link
        {m_temp + u"missing/Zephyrel"_s, false, false, {}},
        {QString(), false, false, {}},
    };
    for (const Case& c : cases) {
        const auto target = CheckUpdaterDeletePath(c.path, m_temp, c.bTempPathItself);
        EXPECT_EQ(target.has_value(), c.accepted) << c.path.toStdString();
        if (target) {
            EXPECT_EQ(target->csFolderName, c.folder) << c.path.toStdString();
        }
    }
}

// The steps depend on each other: each call removes files that later steps expect to be gone or
// recreate.
TEST_F(UpdaterDeletionTest, DeletesTheFileThenItsFolderWhenEmptyButNeverTheTemporaryPath)
{
    // The folder still holds another file: the updater goes, the folder stays.
    EXPECT_TRUE(DeleteUpdaterFile(m_temp, {u"launch"_s}, 3, 1));
    EXPECT_FALSE(QFileInfo::exists(m_temp + u"launch/Zephyrel"_s));
    EXPECT_TRUE(QFileInfo::exists(m_temp + u"launch/Other"_s));

    // With Other gone and the updater recreated, the next deletion empties "launch", so the folder
    // goes too.
    QFile::remove(m_temp + u"launch/Other"_s);
    Touch(u"launch/Zephyrel"_s);
    EXPECT_TRUE(DeleteUpdaterFile(m_temp, {u"launch"_s}, 3, 1));
    EXPECT_FALSE(QFileInfo::exists(m_temp + u"launch"_s));

    // An empty folder list names the temporary path itself: the file goes, the folder stays.
    EXPECT_TRUE(DeleteUpdaterFile(m_temp, {}, 3, 1));
    EXPECT_FALSE(QFileInfo::exists(m_temp + u"Zephyrel"_s));
    EXPECT_TRUE(QFileInfo(m_temp).isDir());

    // A link put in the file's place after the check is left alone, and so is what it points to.
    EXPECT_FALSE(DeleteUpdaterFile(m_temp, {u"fileLink"_s}, 3, 1));
    EXPECT_TRUE(QFileInfo::exists(m_root.filePath(u"outside/Zephyrel"_s)));
    EXPECT_FALSE(DeleteUpdaterFile(m_temp, {u"link"_s}, 3, 1));
    EXPECT_TRUE(QFileInfo::exists(m_root.filePath(u"outside/Zephyrel"_s)));
}

} // namespace
