// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/AppSettings.h"
#include "main/settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Every value is read from a settings file that does not exist yet, so each comes from the key's
// default.
TEST(AppSettings, AFreshFileReadsTheDocumentedDefaults)
{
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    EXPECT_EQ(ReadSetting(settings::kParallel), 2);
    EXPECT_EQ(ReadSetting(settings::kThreads), 0);
    EXPECT_EQ(ReadSetting(settings::kWithSound), 1);
    EXPECT_EQ(ReadSetting(settings::kNamingMode), 1073);
    EXPECT_EQ(ReadSetting(settings::kChangeFileDate), 1);
    EXPECT_EQ(ReadSetting(settings::kAppendOriginalName), 1);
    EXPECT_EQ(ReadSetting(settings::kUseOriginalName), 0);
    EXPECT_EQ(ReadSetting(settings::kProfileGroup), 0);
    EXPECT_TRUE(ReadSetting(settings::kConverterPath).isEmpty());

    // The values written through the keys are then read by section and key name. The converter
    // path is found under "FFMPEG" as well as "ffmpeg", so the section name is matched without
    // regard to case.
    WriteSetting(settings::kParallel, 4);
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    EXPECT_EQ(GetProfileInt(u"ffmpeg", u"parallel", 2), 4);
    EXPECT_EQ(GetProfileString(u"FFMPEG", u"Path"), QStringLiteral("/usr/bin/ffmpeg"));
}

TEST(AppSettings, AnotherProgramNameDoesNotSeeTheOptions)
{
    QTemporaryDir dir;
    const QString appData = dir.path();
    // The environment answers only APPDATA and gives an empty value for every other name.
    const auto environment = [&appData](const char* name) {
        return QByteArray(name) == "APPDATA" ? appData : QString();
    };
    SetSettingsFilePath(DecideSettingsLocation(QStringLiteral("/bin/Kestrix"), environment).file);
    // The settings folder under APPDATA is created before writing, so the write has a place to go.
    ASSERT_TRUE(QDir().mkpath(appData + QStringLiteral("/Kestrix")));
    WriteSetting(settings::kParallel, 7);
    EXPECT_EQ(ReadSetting(settings::kParallel), 7);

    // Another program name gives another settings file, where parallel still has its default of 2.
    SetSettingsFilePath(DecideSettingsLocation(QStringLiteral("/bin/Umwandler"), environment).file);
    EXPECT_EQ(ReadSetting(settings::kParallel), 2);
}

TEST(AppSettings, PrepareCreatesTheSettingsFolder)
{
    QTemporaryDir dir;
    // With this variable set, the settings file is placed in the folder it names, and Prepare
    // creates that folder.
    qputenv("U3_APP_DATA_PATH", dir.filePath(QStringLiteral("stick")).toUtf8());
    const QString file = PrepareSettingsFile(QStringLiteral("/bin/Kestrix"));
    // Unset before the checks, so that a failing EXPECT cannot leave it set for later tests.
    qunsetenv("U3_APP_DATA_PATH");
    EXPECT_EQ(file, dir.filePath(QStringLiteral("stick/Kestrix.ini")));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("stick"))).exists());
}

} // namespace
