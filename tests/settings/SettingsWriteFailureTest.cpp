// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/AppSettings.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/StringTableEnvironment.h"

#include "tests/support/LockHolder.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The message and its causes are the program's texts.
[[maybe_unused]] const auto* const kStrings = InstallStringTableForTests(MainStringTable());

TEST(SettingsWriteFailure, ASecondProgramHoldingTheLockIsToldOnceWithThePath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kestrix.ini"));
    SetSettingsFilePath(path);
    // This first write succeeds and stores 3, the value that the failing writes below must leave
    // in place.
    WriteSetting(settings::kParallel, 3);
    // The recorder starts only after the successful write, so it counts just the boxes from the
    // failures.
    MessageBoxRecorder boxes;

    // The lock file is the settings path with ".lock" appended. A separate process holds it
    // exclusively, so the lock cannot be taken from this one.
    LockHolder otherKestrix(path + QStringLiteral(".lock"));
    ASSERT_TRUE(otherKestrix.IsHolding());
    // Applying the parameters sheet writes several values in a row.
    WriteSetting(settings::kParallel, 5);
    // Three failing writes in a row must still give a single box. The join prints every text if
    // more than one arrives.
    WriteSetting(settings::kThreads, 4);
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    ASSERT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join(u'|').toStdString();
    const QString text = boxes.Texts().constFirst();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")))
        << text.toStdString();
    // The path appears in quotes with the platform's native separators.
    EXPECT_TRUE(text.contains(u'"' + QDir::toNativeSeparators(path) + u'"')) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("länger als 3 Sekunden gesperrt"))) << text.toStdString();
    EXPECT_EQ(boxes.Boxes().constFirst().icon, platform::MsgIcon::Warning);
    // The failed write of 5 did not reach the file, so 3 is still read back.
    EXPECT_EQ(ReadSetting(settings::kParallel), 3);

    // Once the other program lets go, writing works and a later failure is told again.
    otherKestrix.Release();
    WriteSetting(settings::kParallel, 6);
    EXPECT_EQ(ReadSetting(settings::kParallel), 6);
    // A successful write shows no box, so the count is unchanged.
    EXPECT_EQ(boxes.Texts().size(), 1);
    // A folder that does not exist makes the next write fail. This second box shows that a new
    // failure is told again after a success, now with its own cause text.
    SetSettingsFilePath(dir.filePath(QStringLiteral("gibt es nicht/Kestrix.ini")));
    WriteSetting(settings::kParallel, 7);
    ASSERT_EQ(boxes.Texts().size(), 2);
    EXPECT_TRUE(boxes.Texts().constLast().contains(QStringLiteral("gibt es nicht")))
        << boxes.Texts().constLast().toStdString();
    EXPECT_TRUE(boxes.Texts().constLast().contains(QStringLiteral("Der Ordner der Datei existiert nicht.")));
    SetSettingsFilePath(path);
    WriteSetting(settings::kParallel, 2);
}

TEST(SettingsWriteFailure, AReadOnlyFolderIsToldOnce)
{
    SmallFileSystem fileSystem;
    // Mounting needs rights that a test often lacks. Without them the test is skipped rather than
    // failed.
    if (!fileSystem.IsMounted()) {
        GTEST_SKIP() << "this machine lets no test mount a file system";
    }
    const QString path = fileSystem.Folder() + QStringLiteral("/Kestrix.ini");
    SetSettingsFilePath(path);
    WriteSetting(settings::kParallel, 3);
    // The file system becomes read-only only after the first write has created the file with 3.
    ASSERT_TRUE(fileSystem.MakeReadOnly());
    MessageBoxRecorder boxes;

    WriteSetting(settings::kParallel, 5);
    WriteSetting(settings::kWithSound, 0);
    ASSERT_EQ(boxes.Texts().size(), 1);
    // The whole text: the message, then the quoted path and the cause, then what follows from it,
    // with blank lines between the parts.
    EXPECT_EQ(boxes.Texts().constFirst(),
              QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n\nDatei: \"%1\"\nDer Ordner oder "
                             "die Datei ist schreibgeschützt.\n\nDie Änderung gilt daher nicht.")
                  .arg(path));
    EXPECT_EQ(ReadSetting(settings::kParallel), 3);
    // Neither failed write changed what is read back.
    EXPECT_EQ(ReadSetting(settings::kWithSound), 1);
}

} // namespace
