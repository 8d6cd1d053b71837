// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputExists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One row of the table: what is made in a fresh temporary folder, and whether OutputExists must
// then see the output.
struct OutputCase
{
    const char* name;
    QStringList files;   // made in the folder before the check
    QStringList folders; // made in the folder before the check
    QString outputPath;  // relative to the folder
    // The result OutputExists must give for outputPath.
    bool exists;
};

void PrintTo(const OutputCase& c, std::ostream* out)
{
    *out << c.name;
}

class OutputExistsTable : public ::testing::TestWithParam<OutputCase>
{};

// Folders are made before files, so a case could put a file inside one of its folders; each file
// is made empty by opening it for writing, which is enough because an empty file counts as an
// output.
TEST_P(OutputExistsTable, FileOrAtLeastOnePictureOfTheSeries)
{
    const OutputCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& folder : c.folders) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    }
    for (const QString& name : c.files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The output path is joined to the folder, so "weg/Film.mpg" names a subfolder that was never
    // made.
    EXPECT_EQ(OutputExists(dir.filePath(c.outputPath)), c.exists);
}

// For a picture pattern, one matching picture is enough, and a number longer than the width or a
// field without width still matches. "%%" stands for a literal "%", a name holding "%d" that
// exists as it is counts, and a name with two number fields counts as no series.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputExistsTable,
    ::testing::Values(
        OutputCase{"TheFileIsThere", {"Film.mpg"}, {}, "Film.mpg", true},
        OutputCase{"AnEmptyFileIsThereToo", {"leer.wav"}, {}, "leer.wav", true},
        OutputCase{"NoFile", {"Film.mpg"}, {}, "Film2.mpg", false},
        OutputCase{"TheFolderIsGone", {}, {}, "weg/Film.mpg", false},
        OutputCase{"AFolderIsNoOutput", {}, {"Film.mpg"}, "Film.mpg", false},
        OutputCase{"OnePictureOfTheSeries", {"bild_0001.png"}, {}, "bild_%04d.png", true},
        OutputCase{"PictureNumbersBeyondTheWidth", {"bild_123456.png"}, {}, "bild_%04d.png", true},
        OutputCase{"NumberWithoutWidth", {"p7.jpg"}, {}, "p%d.jpg", true},
        OutputCase{
            "NoPictureOfTheSeries", {"bild_.png", "bild_0001.jpg", "xbild_0001.png"}, {}, "bild_%04d.png", false},
        OutputCase{"ADoubledPercentIsAPercent", {"50%_0003.png"}, {}, "50%%_%04d.png", true},
        OutputCase{"ADoubledPercentIsNoNumber", {"50%_0003.png"}, {}, "50%%_%%04d.png", false},
        OutputCase{"APercentInANameThatExistsAsItIs", {"Rabatt %d.mp4"}, {}, "Rabatt %d.mp4", true},
        OutputCase{"TwoNumbersAreNoSeries", {"a1b2.png"}, {}, "a%db%d.png", false}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

TEST(OutputExists, NoPathNoOutput)
{
    // An empty path is never taken as an existing output.
    EXPECT_FALSE(OutputExists(QString()));
}

} // namespace
