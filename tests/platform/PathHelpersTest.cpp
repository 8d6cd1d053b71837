// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/PathHelpers.h"

#include <gtest/gtest.h>

namespace {

struct PathCase
{
    const char* path;
    const char* folder;
    const char* baseName;
    const char* extension;
};

TEST(PathHelpers, SplitFolderBaseNameAndExtension)
{
    // The folder part keeps its trailing slash and the extension starts at the last point after
    // the last slash, keeping the point, so dots in folder names are ignored and a name that
    // starts with a point is all extension.
    const PathCase cases[] = {
        {"/filme/a.mts", "/filme/", "a", ".mts"},
        {"/filme/archiv.2024/clip", "/filme/archiv.2024/", "clip", ""},
        {"clip.tar.gz", "", "clip.tar", ".gz"},
        {"/filme/", "/filme/", "", ""},
        {"/filme/.versteckt", "/filme/", "", ".versteckt"},
        {"/filme/punkt.", "/filme/", "punkt", "."},
        {"", "", "", ""},
        {"/", "/", "", ""},
        {"/a b/Größe ändern.MTS", "/a b/", "Größe ändern", ".MTS"},
    };
    for (const PathCase& c : cases) {
        // The literals are UTF-8 in the source, so they are decoded explicitly for the umlauts to
        // compare correctly.
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(GetFolderPart(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(GetBaseName(path), QString::fromUtf8(c.baseName)) << c.path;
        EXPECT_EQ(GetExtension(path), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(PathHelpers, PartsAreCutTo255Characters)
{
    // A 300-character base name and a 301-character extension (point included) each come back as
    // exactly 255 characters.
    const QString longName(300, u'n');
    EXPECT_EQ(GetBaseName(QStringLiteral("/f/") + longName + QStringLiteral(".mp4")).size(), 255);
    EXPECT_EQ(GetExtension(QStringLiteral("/f/a.") + longName).size(), 255);
}

} // namespace
