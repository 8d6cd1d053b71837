// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputCollisions.h"
#include "main/naming/OutputPath.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(OutputCollisions, FindsOutputsOnInputsAndSharedOutputsAndNumbersThem)
{
    struct Case
    {
        const char* name;
        QStringList inputs;
        QStringList outputs;
        std::vector<int> colliding;
        QStringList numbered;
    };
    // A row collides when its output is any row's input or another row's output. Colliding rows
    // get "_N" before the extension, and N counts up from 1 across the rows that share a name.
    const Case cases[] = {
        {"NoCollision", {"/v/a.mts", "/v/b.mts"}, {"/v/a.mp4", "/v/b.mp4"}, {}, {"/v/a.mp4", "/v/b.mp4"}},
        {"OwnInput", {"/v/Ton.mp3"}, {"/v/Ton.mp3"}, {0}, {"/v/Ton_1.mp3"}},
        {"AnotherRowsInput", {"/v/a.wav", "/v/a.mp3"}, {"/v/a.mp3", "/v/a_x.wav"}, {0}, {"/v/a_1.mp3", "/v/a_x.wav"}},
        {"TwoRowsOneOutput",
         {"/v/Film.mts", "/w/Film.mts", "/v/c.mts"},
         {"/o/Film.mp4", "/o/Film.mp4", "/o/c.mp4"},
         {0, 1},
         {"/o/Film_1.mp4", "/o/Film_2.mp4", "/o/c.mp4"}},
        // A number that names another row's file is passed over; "a/../b" is "b".
        {"NumberTaken",
         {"/v/x.mts", "/v/y.mts", "/v/x_1.mp4"},
         {"/o/x.mp4", "/o/sub/../x.mp4", "/v/z.mp4"},
         {0, 1},
         {"/o/x_1.mp4", "/o/sub/../x_2.mp4", "/v/z.mp4"}},
        {"OutputOnAFolderWithADot", {"/v.d/a"}, {"/v.d/a"}, {0}, {"/v.d/a_1"}},
    };
    for (const Case& c : cases) {
        const std::vector<int> colliding = FindOutputCollisions(c.inputs, c.outputs);
        EXPECT_EQ(colliding, c.colliding) << c.name;
        // Only the rows listed by FindOutputCollisions are renumbered; every other row keeps its
        // output.
        EXPECT_EQ(NumberCollidingOutputs(c.inputs, c.outputs, colliding), c.numbered) << c.name;
    }
}

TEST(OutputCollisions, ANumberThatIsOccupiedOnDiskIsPassedOver)
{
    const QStringList inputs{"/v/Film.mts", "/w/Film.mts"};
    const QStringList outputs{"/o/Film.mp4", "/o/Film.mp4"};
    // Here the lambda plays the disk check. Numbers 1 and 3 are taken, so the two rows get 2 and
    // 4, and the count goes on past each skipped number.
    const auto occupied = [](const QString& path) {
        return path == QStringLiteral("/o/Film_1.mp4") || path == QStringLiteral("/o/Film_3.mp4");
    };
    EXPECT_EQ(NumberCollidingOutputs(inputs, outputs, {0, 1}, occupied),
              (QStringList{"/o/Film_2.mp4", "/o/Film_4.mp4"}));
}

TEST(OutputCollisions, ALinkToTheInputIsTheInput)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("a.wav"));
    ASSERT_TRUE(QFile(input).open(QIODevice::WriteOnly));
    // A symbolic link to the same folder makes link/a.wav the same file as the input, so it
    // collides. The input was created first so that the link leads to a real file.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(QStringLiteral("link"))));
    const QStringList outputs{dir.filePath(QStringLiteral("link/a.wav"))};
    EXPECT_EQ(FindOutputCollisions({input}, outputs), std::vector<int>{0});
}

TEST(OutputFolder, AnEmptyOutputFolderIsTheInputsOwn)
{
    // An empty output folder gives the input's folder with a trailing slash; a folder that is
    // given is returned without one being added.
    EXPECT_EQ(OutputFolder(QString(), QStringLiteral("/home/u/Videos/a.mts")), QStringLiteral("/home/u/Videos/"));
    EXPECT_EQ(OutputFolder(QStringLiteral("/out"), QStringLiteral("/home/u/Videos/a.mts")), QStringLiteral("/out"));
    NamingSettings naming;
    ProfileOutput profile;
    profile.csExtension = QStringLiteral("mp3");
    // With default naming settings the input's folder and base name stay, and the extension comes
    // from the profile.
    EXPECT_EQ(
        ComposeOutputPath(naming, profile, false, QStringLiteral("/home/u/Musik/Ton.wav"), DateTime::Invalid(), 0),
        QStringLiteral("/home/u/Musik/Ton.mp3"));
}

} // namespace
