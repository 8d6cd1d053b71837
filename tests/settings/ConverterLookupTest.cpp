// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/ConverterLookup.h"
#include "main/settings/AppSettings.h"
#include "main/settings/ProfileFolderPath.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Writes a tiny shell script and sets the given permissions. The && chain stops at the first step
// that fails.
bool MakeProgram(const QString& path, QFileDevice::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0 && file.setPermissions(permissions);
}

// The copy in "a" lacks the execute bit and is skipped, so the search goes on to "b". With only
// "a" on PATH, nothing is found.
TEST(ConverterLookup, FindsTheFirstRunnableFfmpegOnThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")) && QDir(dir.path()).mkpath(QStringLiteral("b")));
    // Not runnable in the first folder: the second one's counts.
    ASSERT_TRUE(MakeProgram(dir.filePath(QStringLiteral("a/ffmpeg")), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(MakeProgram(dir.filePath(QStringLiteral("b/ffmpeg")), QFile::ReadOwner | QFile::ExeOwner));
    {
        ScopedEnv path("PATH", (dir.filePath(QStringLiteral("a")) + u':' + dir.filePath(QStringLiteral("b"))).toUtf8());
        EXPECT_EQ(FindConverterOnPath(), dir.filePath(QStringLiteral("b/ffmpeg")));
    }
    ScopedEnv path("PATH", dir.filePath(QStringLiteral("a")).toUtf8());
    EXPECT_TRUE(FindConverterOnPath().isEmpty());
}

// CheckConverter decides from the stored path and the path found on PATH.
TEST(ConverterLookup, StoredFoundAndMissingDecideTheStart)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("ffmpeg"));
    ASSERT_TRUE(MakeProgram(existing, QFile::ReadOwner | QFile::ExeOwner));
    const QString gone = dir.filePath(QStringLiteral("weg/ffmpeg"));
    const QString found = QStringLiteral("/usr/bin/ffmpeg");
    struct Case
    {
        QString stored;
        QString found;
        ConverterCheck expected;
    };
    // A stored path that exists is Ready whatever was found. With nothing stored but a found path,
    // the result is StoreFound; with a stored path that is gone but a found one, it is OfferFound.
    // With nothing usable, it is Missing.
    const Case cases[] = {
        {existing, found, ConverterCheck::Ready},
        {existing, QString(), ConverterCheck::Ready},
        {QString(), found, ConverterCheck::StoreFound},
        {gone, found, ConverterCheck::OfferFound},
        {QString(), QString(), ConverterCheck::Missing},
        {gone, QString(), ConverterCheck::Missing},
        // A folder is no converter.
        {dir.path(), found, ConverterCheck::OfferFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckConverter(c.stored, c.found), c.expected)
            << c.stored.toStdString() << " " << c.found.toStdString();
    }
}

// Without a stored folder the path is built under XDG_DATA_HOME, even though "data" was never
// created. A stored folder replaces it as given.
TEST(ProfileFolderPath, WithoutAStoredFolderTheUsersDataFolderIsUsed)
{
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    ScopedEnv data("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    EXPECT_EQ(ProfileFolderPath(), dir.filePath(QStringLiteral("data/Kestrix/Profile")));
    WriteSetting(settings::kProfileFolder, QStringLiteral("/eigene/Profile"));
    EXPECT_EQ(ProfileFolderPath(), QStringLiteral("/eigene/Profile"));
}

} // namespace
