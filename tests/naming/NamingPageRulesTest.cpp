// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/NamingPageRules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(NamingPageRules, ExampleUsesTheExampleInputSizeAndExtension)
{
    const DateTime now = FromFields(2024, 5, 3, 14, 5, 9);
    // The example is a camera's file in the user's Videos folder.
    QTemporaryDir config;
    // XDG_CONFIG_HOME points at a temporary folder whose user-dirs.dirs names the Videos folder,
    // and ExampleInputPath is built from that. The variable is unset at the end so later tests see
    // the normal environment.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_VIDEOS_DIR=\"/home/nutzer/Filme\"\n");
    dirs.close();
    EXPECT_EQ(ExampleInputPath(), QStringLiteral("/home/nutzer/Filme/00020.mts"));
    // With a default rule the example keeps the input's base name and gets the extension mpg.
    EXPECT_EQ(NamingExample(QStringLiteral("/out"), NameRule{}, now), QStringLiteral("/out/00020.mpg"));
    NameRule date;
    date.nMode = kModeDateName;
    date.csDateFormat = QStringLiteral("%Y%m%d%H%M%S");
    // No output folder: beside the input.
    EXPECT_EQ(NamingExample(QString(), date, now), QStringLiteral("/home/nutzer/Filme/20240503140509_00020.mpg"));
    NameRule size;
    size.nMode = kModeSizeName;
    size.csFixedName = QStringLiteral("clip");
    // A folder that already ends in "/" gets no second slash. The size part is the example's
    // 1920x1080.
    EXPECT_EQ(NamingExample(QStringLiteral("/out/"), size, now), QStringLiteral("/out/clip_1920x1080.mpg"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(NamingPageRules, EnableRuleFollowsTheModeAndTheUseOriginalBox)
{
    struct Case
    {
        int mode;
        bool useOriginal;
        NamingPageEnables expected; // date list, append box, text, fixed name, use-original box
    };
    // Mode 1074 enables the date list, the append box and the text, whatever the box says. Mode
    // 1075 always enables the use-original box and enables the fixed name only while that box is
    // unchecked. Mode 1073 and the unknown mode 0 enable nothing.
    const Case cases[] = {
        {1073, false, {false, false, false, false, false}}, {1073, true, {false, false, false, false, false}},
        {1074, false, {true, true, true, false, false}},    {1074, true, {true, true, true, false, false}},
        {1075, false, {false, false, false, true, true}},   {1075, true, {false, false, false, false, true}},
        {0, false, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamingPageEnableRule(c.mode, c.useOriginal), c.expected) << c.mode << " " << c.useOriginal;
    }
}

} // namespace
