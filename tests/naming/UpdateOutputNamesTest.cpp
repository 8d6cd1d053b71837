// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputNames.h"
#include "main/input/InputRows.h"
#include "main/naming/NamingSettings.h"
#include "main/settings/AppSettings.h"

#include "tests/support/NoFreeDescriptors.h"
#include "tests/support/SettledFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The settings file lies in the temporary directory so the writes here leave the real settings
// alone. The three rows are a dated input, an input in a subfolder with an upper-case extension,
// and an input with no extension and an invalid date.
class UpdateOutputNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path must be set before any setting is written or read.
        SetSettingsFilePath(m_dir.filePath(QStringLiteral("Kestrix.ini")));
        AddRow(QStringLiteral("/filme/00020.mts"), FromFields(2024, 5, 3, 14, 5, 9));
        AddRow(QStringLiteral("/filme/urlaub/b.MTS"), FromFields(2024, 5, 3, 23, 30, 0));
        AddRow(QStringLiteral("/filme/ohne"), DateTime::Invalid());
        // A video panel with both boxes checked: extension mpg and size 1920x1080.
        m_video.csExt = QStringLiteral("mpg");
        m_video.csBreite = QStringLiteral("1920");
        m_video.csHoehe = QStringLiteral("1080");
        m_video.bVideo = true;
        m_video.bAudio = true;
    }

    void AddRow(const QString& input, const DateTime& modified)
    {
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csInputPath = input;
        row->nSizeKB = 1;
        row->dtModified = modified;
        m_rows.Append(std::move(row));
    }

    QStringList Paths() const
    {
        QStringList paths;
        for (int row = 0; row < m_rows.Count(); ++row) {
            paths.append(m_rows.Row(row).csOutputPath);
        }
        return paths;
    }

    QTemporaryDir m_dir;
    InputRows m_rows;
    PanelValues m_video;
};

TEST_F(UpdateOutputNamesTest, ComposesEveryRowFromTheStoredSettings)
{
    NamingSettings naming;
    naming.csOutPath = QStringLiteral("/out");
    naming.rule.nMode = kModeDateName;
    naming.rule.csDateFormat = QStringLiteral("%Y.%m.%d_%H.%M.%S");
    WriteNamingSettings(naming);

    QList<int> shown;
    // The arguments are the first row 0, a correction of 0 seconds and rename mode off. The
    // callback is called once for each updated row with that row's index.
    UpdateOutputNames(m_rows, 0, 0, false, m_video, [&shown](int row) { shown.append(row); });
    EXPECT_EQ(Paths(), (QStringList{"/out/2024.05.03_14.05.09_00020.mpg", "/out/2024.05.03_23.30.00_b.mpg",
                                    "/out/Invalid DateTime_ohne.mpg"}));
    EXPECT_EQ(shown, (QList<int>{0, 1, 2}));

    // A correction of an hour moves the date, across midnight too; settings are read at each call.
    WriteSetting(settings::kOutPath, QStringLiteral("/neu/"));
    // The one-hour correction moves 14:05:09 to 15:05:09 and 23:30 on 3 May to 00:30 on 4 May.
    // Only the folder was rewritten, and the rest of the naming settings still hold.
    UpdateOutputNames(m_rows, 0, 3600, false, m_video);
    EXPECT_EQ(Paths(), (QStringList{"/neu/2024.05.03_15.05.09_00020.mpg", "/neu/2024.05.04_00.30.00_b.mpg",
                                    "/neu/Invalid DateTime_ohne.mpg"}));
}

TEST_F(UpdateOutputNamesTest, StartsAtTheFirstRowGiven)
{
    // No output folder: each output beside its input.
    UpdateOutputNames(m_rows, 2, 0, false, m_video);
    // Only row 2 was named; rows 0 and 1 keep their empty paths.
    EXPECT_EQ(Paths(), (QStringList{"", "", "/filme/ohne.mpg"}));
    UpdateOutputNames(m_rows, 3, 0, false, m_video);
    // -1 names every row from the first one.
    UpdateOutputNames(m_rows, -1, 0, false, m_video);
    EXPECT_EQ(Paths(), (QStringList{"/filme/00020.mpg", "/filme/urlaub/b.mpg", "/filme/ohne.mpg"}));
}

TEST_F(UpdateOutputNamesTest, RenameModeKeepsTheInputsFolderAndExtension)
{
    WriteSetting(settings::kOutPath, QStringLiteral("/out"));
    WriteSetting(settings::kNamingMode, kModeDateName);
    WriteSetting(settings::kDateFormat, QStringLiteral("%Y%m%d%H%M%S"));
    WriteSetting(settings::kAppendOriginalName, 0);
    PanelValues pictures = m_video;
    pictures.bVideo = false;
    pictures.bAudio = false;
    // Rename mode keeps each input's folder and its extension as written (".MTS" stays upper
    // case), and both the output folder and the panel's extension are left out. An input with no
    // extension gets none. With the original name turned off, the date alone is the name.
    UpdateOutputNames(m_rows, 0, 0, true, pictures);
    EXPECT_EQ(Paths(), (QStringList{"/filme/20240503140509.mts", "/filme/urlaub/20240503233000.MTS",
                                    "/filme/Invalid DateTime"}));

    // A deep folder stays whole: a folder cut short would send the renamed file somewhere else.
    const QString deep = QStringLiteral("/filme/") + QString(300, u'd') + QStringLiteral("/");
    // The folder name is 300 characters long, well over the 255 allowed for one name, and must
    // still be kept whole.
    m_rows.Row(0).csInputPath = deep + QStringLiteral("00020.mts");
    UpdateOutputNames(m_rows, 0, 0, true, pictures);
    EXPECT_EQ(m_rows.Row(0).csOutputPath, deep + QStringLiteral("20240503140509.mts"));
}

TEST_F(UpdateOutputNamesTest, PanelDecidesExtensionSizeAndPicturePattern)
{
    WriteSetting(settings::kNamingMode, kModeSizeName);
    WriteSetting(settings::kOutPath, QStringLiteral("/out"));
    // Extension, width and height (each absent where nullptr), "Video" and "Audio" (absent where empty).
    struct Case
    {
        const char* name;
        const char* ext;
        const char* width;
        const char* height;
        std::optional<bool> video;
        std::optional<bool> audio;
        QString expected;
    };
    // " 720px" is read as 720 and "x" as 0. A missing box counts as checked. Audio only drops the
    // size but keeps the "_". With neither box checked, "_%04d" is added as a picture number. A
    // null extension gives a name with no dot.
    const Case cases[] = {
        {"video", "mkv", "1280", "720", true, false, "/out/00020_1280x720.mkv"},
        {"lenient size", "mkv", " 720px", "x", true, {}, "/out/00020_720x0.mkv"},
        {"boxes missing count as checked", "avi", "640", "480", {}, {}, "/out/00020_640x480.avi"},
        {"audio only: no size", "mp3", "640", "480", false, true, "/out/00020_.mp3"},
        {"pictures", "png", "640", "480", false, false, "/out/00020__%04d.png"},
        {"no extension", nullptr, "640", "480", {}, false, "/out/00020_640x480"},
    };
    auto text = [](const char* value) {
        return value != nullptr ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh PanelValues so that no value from the previous case
        // carries over.
        PanelValues panel;
        panel.csExt = text(c.ext);
        panel.csBreite = text(c.width);
        panel.csHoehe = text(c.height);
        panel.bVideo = c.video;
        panel.bAudio = c.audio;
        UpdateOutputNames(m_rows, 0, 0, false, panel);
        EXPECT_EQ(m_rows.Row(0).csOutputPath, c.expected) << c.name;
    }
}

TEST_F(UpdateOutputNamesTest, RowByRowNamingReadsTheSettingsFromMemory)
{
    NamingSettings naming;
    naming.csOutPath = QStringLiteral("/out");
    naming.rule.nMode = kModeSizeName;
    naming.rule.bUseOriginal = true;
    WriteNamingSettings(naming);
    WaitUntilSettled(SettingsFilePath());
    UpdateOutputNames(m_rows, 0, 0, false, m_video);
    // Clearing row 1's path makes the next call produce it again.
    m_rows.Row(1).csOutputPath.clear();

    // No file can be opened now: the row that joins is named from the settings held in memory.
    const NoFreeDescriptors noFiles;
    // Without this check the test could pass by reading the file instead of memory.
    ASSERT_TRUE(noFiles.IsActive());
    UpdateOutputNames(m_rows, 1, 0, false, m_video);
    // With use-original on, size mode takes the input's base name "b" rather than a fixed name,
    // plus the panel's size.
    EXPECT_EQ(m_rows.Row(1).csOutputPath, QStringLiteral("/out/b_1920x1080.mpg"));
    // The guard is still in scope here, so ReadNamingSettings must also answer from memory, and
    // its values match the ones that were written.
    const NamingSettings read = ReadNamingSettings();
    EXPECT_EQ(read.csOutPath, naming.csOutPath);
    EXPECT_EQ(read.rule.nMode, kModeSizeName);
    EXPECT_TRUE(read.rule.bUseOriginal);
}

} // namespace
