// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal lives and who owns it: the folder of the state home, for the user alone, and one journal
// per window of the program.
#include "main/journal/JournalFiles.h"
#include "main/journal/ListJournal.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StringTableEnvironment.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The call runs during this file's static initialization, so the string table is in place before
// any test below reaches code that looks up its texts.
[[maybe_unused]] auto* const kStrings = InstallStringTableForTests(MainStringTable());

// The cases give the rule: an absolute XDG_STATE_HOME, with or without a trailing slash, gets
// "/Kestrix" appended; an unset, empty or relative one falls back to HOME plus
// ".local/state/Kestrix"; with neither variable set the folder is empty.
TEST(JournalFilesTest, TheFolderIsTheStateHomeOrItsDefault)
{
    struct Case
    {
        const char* state;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/var/lib/anna/state", "/home/anna", "/var/lib/anna/state/Kestrix"},
        {"/var/lib/anna/state/", "/home/anna", "/var/lib/anna/state/Kestrix"},
        {nullptr, "/home/anna", "/home/anna/.local/state/Kestrix"},
        {"", "/home/anna", "/home/anna/.local/state/Kestrix"},
        {"relativ/state", "/home/anna", "/home/anna/.local/state/Kestrix"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv state("XDG_STATE_HOME", c.state, c.state == nullptr);
        ScopedEnv home("HOME", c.home, c.home == nullptr);
        // A null state is streamed as "(unset)" so that the failure message names the case without
        // printing a null char pointer.
        EXPECT_EQ(JournalFolder(), QString::fromUtf8(c.expected)) << (c.state ? c.state : "(unset)");
    }
}

TEST(JournalFilesTest, ASecondOwnerTakesTheNextFreeJournalNeverOneInUse)
{
    QTemporaryDir dir;
    // Neither "neu" nor "Kestrix" exists yet, so Open has to create both levels before it can
    // number a journal.
    const QString folder = dir.filePath(QStringLiteral("neu/Kestrix"));
    ListJournal::OpenResult first = ListJournal::Open(folder);
    ASSERT_TRUE(first.journal);
    EXPECT_EQ(first.journal->Number(), 1);
    // The program's own folder and its files are the user's alone.
    EXPECT_EQ(QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
              QFileDevice::Permissions());
    first.journal->Flush();
    struct stat status = {};
    // The snapshot of journal 1 is "liste-1.journal"; Flush comes first so the file is on disk
    // when stat reads its mode.
    ASSERT_EQ(stat(QFile::encodeName(folder + QStringLiteral("/liste-1.journal")).constData(), &status), 0);
    // Only the permission bits are compared: read and write for the owner, no execute, nothing for
    // group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    // While journal 1 is still held, each further Open in the same folder takes the next number:
    // 2, then 3.
    ListJournal::OpenResult second = ListJournal::Open(folder);
    ASSERT_TRUE(second.journal);
    EXPECT_EQ(second.journal->Number(), 2);
    ListJournal::OpenResult third = ListJournal::Open(folder);
    ASSERT_TRUE(third.journal);
    EXPECT_EQ(third.journal->Number(), 3);

    // The first one's number is free again once its owner has gone.
    first.journal.reset();
    // With journal 1 released, the lowest free number, 1, is taken again rather than 4.
    ListJournal::OpenResult fourth = ListJournal::Open(folder);
    ASSERT_TRUE(fourth.journal);
    EXPECT_EQ(fourth.journal->Number(), 1);
}

TEST(JournalFilesTest, NoJournalWhereTheFolderCannotBeMade)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("eine Datei"));
    // A plain file stands where the journal folder's parent should be, so creating ".../eine
    // Datei/Kestrix" fails; Open then returns no journal and a nonzero error code.
    QFile(file).open(QIODevice::WriteOnly);
    const ListJournal::OpenResult opened = ListJournal::Open(file + QStringLiteral("/Kestrix"));
    EXPECT_FALSE(opened.journal);
    EXPECT_NE(opened.nError, 0);
}

} // namespace
