// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RenameBatch.h"
#include "common/platform/FileOps.h"
#include "main/input/InputRows.h"
#include "main/naming/DateCorrection.h"
#include "main/settings/AppSettings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

using namespace enginetest;

namespace {

class RenameBatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        UseSettingsIn(m_dir.path());
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A file with the given text, last written on 3 May 2024 at 14:05:09 local time.
    QString MakeFile(const QString& name, const QString& text)
    {
        const QString path = Path(name);
        // These checks use EXPECT rather than ASSERT because the helper returns a value; a failure
        // is recorded and the path is still returned.
        EXPECT_TRUE(WriteTextFile(path, text));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9)), QFileDevice::FileModificationTime));
        return path;
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
};

TEST_F(RenameBatchTest, RenamedFilesGetTheCorrectedDate)
{
    // Every renamed file's date is moved on by this many seconds.
    m_host.State().nCorrectionSeconds = 3600;
    const QString moved = MakeFile(QStringLiteral("00020.mts"), QStringLiteral("video"));
    // The target name holds the input's time after the one-hour correction.
    AddFileRow(m_rows, moved, Path(QStringLiteral("2024.05.03_15.05.09.mts")));
    // Rename mode with the input's own name composes the input's own path: only the date changes.
    const QString inPlace = MakeFile(QStringLiteral("00021.mts"), QStringLiteral("other"));
    AddFileRow(m_rows, inPlace, inPlace);

    RunRenameBatch(m_host, m_rows);

    // The source is gone, so the file was moved, not copied.
    EXPECT_FALSE(QFile::exists(moved));
    EXPECT_EQ(ReadTextFile(Path(QStringLiteral("2024.05.03_15.05.09.mts"))), QStringLiteral("video"));
    // The in-place file stays under its name with its content, because its target is its own path.
    EXPECT_EQ(ReadTextFile(inPlace), QStringLiteral("other"));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(m_rows.Row(row).csStatus, QStringLiteral("Fertig"));
        // Both the moved and the in-place row get the corrected time on their output path,
        // compared only to the second.
        const DateTime expected = CorrectedDate(m_rows.Row(row).dtModified, 3600);
        EXPECT_TRUE(SameSecond(ModifiedDate(m_rows.Row(row).csOutputPath), expected)) << row;
    }
    // Counter order here: finished, errors, aborted.
    EXPECT_EQ(RunCounters(m_host), (QList<int>{2, 0, 0}));
    EXPECT_EQ(m_host.State().nRunning.load(), 0);
    // The start buttons are turned off first and back on before the end sound and the statistic
    // box.
    EXPECT_EQ(m_host.Events(),
              (QStringList{QStringLiteral("start buttons off"), QStringLiteral("status bar "),
                           QStringLiteral("start buttons on"), QStringLiteral("sound 140"),
                           QStringLiteral("box Statistik: 2 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) "
                                          "abgebrochen")}));
    // A batch without errors shows its statistic with the information icon.
    EXPECT_EQ(m_host.MessageBoxes().front().icon, platform::MsgIcon::Information);
}

TEST_F(RenameBatchTest, AnExistingTargetIsNeverOverwrittenAndEveryRowIsTried)
{
    // With the date change turned off, a renamed file keeps its own modification time.
    WriteSetting(settings::kChangeFileDate, 0);
    const QString blocked = MakeFile(QStringLiteral("a.mts"), QStringLiteral("a"));
    const QString existing = MakeFile(QStringLiteral("b.mts"), QStringLiteral("keep me"));
    // Row 0's target already exists, so the rename must fail rather than replace it.
    AddFileRow(m_rows, blocked, existing);
    // Row 1's source does not exist.
    AddFileRow(m_rows, Path(QStringLiteral("missing.mts")), Path(QStringLiteral("c.mts")));
    const QString fine = MakeFile(QStringLiteral("d.mts"), QStringLiteral("d"));
    // Row 2 can be renamed; it comes after two failures, so a failing row does not end the batch.
    AddFileRow(m_rows, fine, Path(QStringLiteral("e.mts")));

    RunRenameBatch(m_host, m_rows);

    EXPECT_EQ(ReadTextFile(existing), QStringLiteral("keep me"));
    EXPECT_EQ(ReadTextFile(blocked), QStringLiteral("a"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("c.mts"))));
    EXPECT_EQ(ReadTextFile(Path(QStringLiteral("e.mts"))), QStringLiteral("d"));
    EXPECT_TRUE(SameSecond(ModifiedDate(Path(QStringLiteral("e.mts"))), m_rows.Row(2).dtModified))
        << "without ChangeFiledatum the date stays";
    // A failing row gets only "Fehler"; RunRenameBatch on its own does not clear the status first.
    EXPECT_EQ(m_host.RowStatusHistory(0), QStringList{QStringLiteral("Fehler")});
    EXPECT_EQ(m_host.RowStatusHistory(1), QStringList{QStringLiteral("Fehler")});
    EXPECT_EQ(m_host.RowStatusHistory(2), QStringList{QStringLiteral("Fertig")});
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 2, 0}));
    // The error sound plays before the statistic shows.
    const QStringList events = m_host.Events();
    ASSERT_EQ(events.size(), 5);
    EXPECT_EQ(events.at(3), QStringLiteral("sound 141"));
    EXPECT_TRUE(
        events.at(4).startsWith(QStringLiteral("box Statistik: 1 Datei(en) erfolgreich verarbeitet\n2 Fehler")));
    // Any failed row switches the statistic box to the error icon.
    EXPECT_EQ(m_host.MessageBoxes().front().icon, platform::MsgIcon::Error);
}

TEST_F(RenameBatchTest, WithoutSoundOptionNoSoundPlays)
{
    // Sound is off, yet the statistic box still appears once.
    m_host.State().bSound = 0;
    AddFileRow(m_rows, Path(QStringLiteral("missing.mts")), Path(QStringLiteral("c.mts")));
    RunRenameBatch(m_host, m_rows);
    EXPECT_TRUE(m_host.EndSounds().isEmpty());
    EXPECT_EQ(m_host.MessageBoxes().size(), 1);
}

// Moving across file systems must fail with EXDEV and never fall back to copying and deleting.
TEST_F(RenameBatchTest, AMoveToAnotherFileSystemFailsAndKeepsTheFile)
{
    struct stat here
    {};
    struct stat there
    {};
    const QString otherFolder = QStringLiteral("/dev/shm");
    // The test is skipped when /dev/shm cannot be read or has the same st_dev as the test folder,
    // because equal devices mean the same file system.
    if (stat(QFile::encodeName(m_dir.path()).constData(), &here) != 0 ||
        stat(QFile::encodeName(otherFolder).constData(), &there) != 0 || here.st_dev == there.st_dev) {
        GTEST_SKIP() << "no second file system to move to";
    }
    const QString source = MakeFile(QStringLiteral("far.mts"), QStringLiteral("far"));
    // QTemporaryDir replaces the XXXXXX with a unique part and removes the folder afterwards.
    QTemporaryDir elsewhere(otherFolder + QStringLiteral("/kestrix-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    // The error comes back as the errno value EXDEV, and both checks that follow show that the
    // file was neither copied nor deleted.
    EXPECT_EQ(platform::MoveFileNoReplace(source, elsewhere.filePath(QStringLiteral("far.mts"))), EXDEV);
    EXPECT_EQ(ReadTextFile(source), QStringLiteral("far"));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("far.mts"))));
}

} // namespace
