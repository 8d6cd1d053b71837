// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/ReplaceableProgram.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The package manager's file is known by its path; a link to it, or the path through a linked folder, is
// the same file. Anything else that this user can write may be replaced.
TEST(ReplaceableProgram, ThePackageManagersFileByAnyPathIsNotReplaceableOthersAre)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(u"Kestrix"_s);
    const QString other = dir.filePath(u"Kopie"_s);
    for (const QString& path : {program, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(program, dir.filePath(u"Verweis"_s)));
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(u"Ordner"_s)));

    const struct
    {
        QString csProgram;
        QString csPackaged;
        bool bReplaceable;
    } cases[] = {
        {program, QString(), true},                          // no package in this build
        {program, program, false},                           // the package's own file
        {dir.filePath(u"Verweis"_s), program, false},        // started through a link to it
        {dir.filePath(u"Ordner/Kestrix"_s), program, false}, // through a linked folder
        {program, dir.filePath(u"Verweis"_s), false},        // the package names a link
        {other, program, true},                              // a copy of the user's own
        {dir.filePath(u"fehlt"_s), QString(), false},        // no file to write
        {program, dir.filePath(u"fehlt"_s), true},           // a package file that is not there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsReplaceableProgramFile(c.csProgram, c.csPackaged), c.bReplaceable)
            << c.csProgram.toStdString() << " / " << c.csPackaged.toStdString();
    }
}

} // namespace
