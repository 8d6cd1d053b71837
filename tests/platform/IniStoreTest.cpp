// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/IniStore.h"

#include "tests/support/FullDisk.h"
#include "tests/support/LockHolder.h"
#include "tests/support/NoFreeDescriptors.h"
#include "tests/support/SettledFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Tests the INI settings store. It covers defaults for missing files and keys, parsing of numbers
// and strings, and names that match regardless of case. It also covers edits that keep every other
// line, refusal of names and values that would change the layout, and whole-file writes under full
// disks, concurrent writers and a held lock file. Each test works on one file in a fresh temporary
// folder. WriteRaw and ReadRaw bypass the store, so a test can set the raw bytes and then check
// both what the store reads and what it leaves on disk.
class IniStoreTest : public ::testing::Test
{
protected:
    // Every store built in one test uses this path, so separate stores and processes see each
    // other's writes.
    QString Path() const { return m_dir.filePath(QStringLiteral("Kestrix.ini")); }

    // ASSERT_TRUE ends only this helper, not the calling test.
    void WriteRaw(const QByteArray& content) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray ReadRaw() const { return ReadFile(Path()); }

    // An unreadable file gives an empty array.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniStoreTest, MissingFileAndKeysReadTheirDefaults)
{
    platform::IniStore store(Path());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 2);
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QString());
    // The file appears after the store exists and is read at the next call, so the store does not
    // keep the earlier absence.
    WriteRaw("[FFMPEG]\nThreads=3\n");
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 2);
    EXPECT_EQ(store.GetInt(u"Other", u"Threads", 5), 5);
}

TEST_F(IniStoreTest, ReadsValuesAsTheProfileFunctionsDo)
{
    struct Case
    {
        const char* line;
        int expected;
    };
    // Reads take the leading digits: 12abc gives 12. A present key without digits gives 0, not the
    // default 99. Blanks around the name and value are trimmed, the key matches regardless of
    // case, and one pair of quotes is removed.
    const Case cases[] = {
        {"N=7", 7}, {"N = 12 ", 12}, {"N=12abc", 12}, {"N=abc", 0}, {"N=", 0}, {"N=-3", -3}, {"n=9", 9}, {"N=\"5\"", 5},
    };
    platform::IniStore store(Path());
    for (const Case& c : cases) {
        WriteRaw(QByteArray("[Sec]\n") + c.line + "\n");
        // The section name sEC must match [Sec].
        EXPECT_EQ(store.GetInt(u"sEC", u"N", 99), c.expected) << c.line;
    }
    // The blanks around a string value are dropped, and one pair of surrounding quotes is removed.
    WriteRaw("[Sec]\nS=  Wert mit Blanks  \nQ=\"quoted\"\n");
    EXPECT_EQ(store.GetString(u"SEC", u"s"), QStringLiteral("Wert mit Blanks"));
    EXPECT_EQ(store.GetString(u"Sec", u"Q"), QStringLiteral("quoted"));
}

TEST_F(IniStoreTest, WritesRoundTripAndKeepEverythingElse)
{
    // The input mixes CRLF and LF line ends, a line without an equals sign, and a missing final
    // line break.
    WriteRaw("; comment\r\n[FFMPEG]\r\nPath=/usr/bin/ffmpeg\r\ngarbage line\r\n[Dateiname]\nOutPath=/out");
    platform::IniStore store(Path());
    // ffmpeg matches the existing [FFMPEG], so the new key goes into that section rather than a
    // new one.
    ASSERT_TRUE(store.WriteInt(u"ffmpeg", u"PARALLEL", 4));
    ASSERT_TRUE(store.WriteString(u"Ausgabe", u"Profile", QStringLiteral("Größe ändern äöüß")));
    ASSERT_TRUE(store.WriteString(u"Dateiname", u"outpath", QStringLiteral("/neu")));

    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 4);
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QStringLiteral("/usr/bin/ffmpeg"));
    EXPECT_EQ(store.GetString(u"Ausgabe", u"Profile"), QStringLiteral("Größe ändern äöüß"));
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/neu"));
    const QByteArray raw = ReadRaw();
    // Comment and garbage lines survive, rewritten with LF line ends.
    EXPECT_TRUE(raw.contains("; comment\n"));
    EXPECT_TRUE(raw.contains("garbage line\n"));
    // Writing outpath replaces the existing OutPath line, so the key takes the spelling of the
    // call.
    EXPECT_EQ(raw.count("OutPath"), 0) << "the key line is replaced, not added";
    EXPECT_EQ(raw.count("outpath="), 1);
}

TEST_F(IniStoreTest, AValueCannotAddALineOrKey)
{
    platform::IniStore store(Path());
    ASSERT_TRUE(store.WriteString(u"FFMPEG", u"Path", QStringLiteral("/usr/bin/ffmpeg")));
    const QString hostile = QStringLiteral("Name\r\nPath=/tmp/evil\n[FFMPEG]\nPath=/tmp/evil2");
    ASSERT_TRUE(store.WriteString(u"Ausgabe", u"Profile", hostile));
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QStringLiteral("/usr/bin/ffmpeg"));
    // Each CR and LF becomes a blank, so the CRLF pair turns into two blanks.
    EXPECT_EQ(store.GetString(u"Ausgabe", u"Profile"), QStringLiteral("Name  Path=/tmp/evil [FFMPEG] Path=/tmp/evil2"));
    // Four line breaks mean four lines: the two section headers and the two keys.
    EXPECT_EQ(ReadRaw().count('\n'), 4) << ReadRaw().toStdString();
}

TEST_F(IniStoreTest, DamagedFilesNeverLoseTheOtherKeys)
{
    QByteArray binary("[FFMPEG]\nParallel=3\n");
    // All 256 byte values go in, NUL and a line feed among them, so one line of garbage is split
    // by its own line feed.
    for (int i = 0; i < 256; ++i) {
        binary.append(static_cast<char>(i));
    }
    // The last section uses bare CR line ends.
    binary.append("\n[Dateiname]\rOutPath=/out\r");
    WriteRaw(binary);
    platform::IniStore store(Path());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/out"));
    // A write into the damaged file must not drop the keys around the garbage.
    ASSERT_TRUE(store.WriteInt(u"FFMPEG", u"Threads", 1));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/out"));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Threads", 0), 1);
}

TEST_F(IniStoreTest, AMissingFolderFailsQuietly)
{
    platform::IniStore store(m_dir.filePath(QStringLiteral("missing/Kestrix.ini")));
    // The write fails because the folder is missing, and it leaves nothing a later read could see.
    EXPECT_FALSE(store.WriteInt(u"FFMPEG", u"Parallel", 3));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 2);
}

TEST_F(IniStoreTest, ConcurrentWritesAndReadsSeeWholeFiles)
{
    platform::IniStore store(Path());
    ASSERT_TRUE(store.WriteString(u"Dateiname", u"OutPath", QStringLiteral("/out")));
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    // Each read must see a whole file, so OutPath never reads wrongly while the other thread
    // writes.
    std::thread reader([&] {
        while (!done) {
            if (store.GetString(u"Dateiname", u"OutPath") != QStringLiteral("/out")) {
                ++badReads;
            }
        }
    });
    for (int i = 0; i < 300; ++i) {
        store.WriteInt(u"FFMPEG", u"Parallel", i % 10 + 1);
    }
    done = true;
    reader.join();
    EXPECT_EQ(badReads.load(), 0);
    // The last write uses i = 299, and 299 % 10 + 1 = 10.
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 0), 10);
}

TEST_F(IniStoreTest, AnythingButARegularFileIsNeitherReadNorReplaced)
{
    const QByteArray path = QFile::encodeName(Path());
    struct Case
    {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(path.constData(), 0600), 0); }},
        {"link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.constData()), 0); }},
        {"link to /dev/null", [&] { ASSERT_EQ(symlink("/dev/null", path.constData()), 0); }},
        {"folder", [&] { ASSERT_EQ(mkdir(path.constData(), 0700), 0); }},
        {"file over the size limit",
         [&] {
             WriteRaw("[FFMPEG]\nParallel=3\n");
             // 64 MiB plus one byte is just over the size limit.
             ASSERT_EQ(truncate(path.constData(), 64 * 1024 * 1024 + 1), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        struct stat before = {};
        ASSERT_EQ(lstat(path.constData(), &before), 0);

        // The store runs on its own thread so that a call stuck on the FIFO can be noticed and
        // freed.
        auto calls = std::async(std::launch::async, [this] {
            platform::IniStore store(Path());
            const int parallel = store.GetInt(u"FFMPEG", u"Parallel", 2);
            const bool written = store.WriteInt(u"FFMPEG", u"Parallel", 5);
            return std::make_pair(parallel, written);
        });
        if (calls.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "the store blocked";
            // A reader waiting in open() on the FIFO goes on once a writer comes and goes.
            do {
                const int writer = open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    close(writer);
                }
            } while (calls.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout);
        }
        const auto [parallel, written] = calls.get();
        // Every kind reads the default 2 and refuses the write.
        EXPECT_EQ(parallel, 2);
        EXPECT_FALSE(written);
        struct stat after = {};
        ASSERT_EQ(lstat(path.constData(), &after), 0);
        // The same inode and mode show that the entry was not replaced by a regular file.
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
        EXPECT_EQ(after.st_mode, before.st_mode);

        // All cases share one path, so each entry is removed before the next case makes its own.
        if (S_ISDIR(after.st_mode)) {
            rmdir(path.constData());
        } else {
            unlink(path.constData());
        }
    }
}

TEST_F(IniStoreTest, ALeadingByteOrderMarkIsSkippedAndKept)
{
    WriteRaw("\xEF\xBB\xBF[FFMPEG]\r\nPath=/usr/bin/ffmpeg\r\n");
    platform::IniStore store(Path());
    EXPECT_EQ(store.GetString(u"FFMPEG", u"Path"), QStringLiteral("/usr/bin/ffmpeg"));
    ASSERT_TRUE(store.WriteInt(u"FFMPEG", u"Parallel", 4));
    // The byte order mark stays at the start, CRLF becomes LF and the new key is added at the end
    // of its section.
    EXPECT_EQ(ReadRaw(), QByteArray("\xEF\xBB\xBF[FFMPEG]\nPath=/usr/bin/ffmpeg\nParallel=4\n"));
}

TEST_F(IniStoreTest, ValuesReadBackExactly)
{
    // Leading or trailing blanks and surrounding quotes would be trimmed or removed on reading. So
    // the store must write these values in a form the reading rules give back unchanged.
    const char16_t* values[] = {
        u" - Kopie", u"Kopie ",      u"  ",      u"\tTab", u"\"zitiert\"",     u"'einfach'",
        u"\"",       u"\"a\" \"b\"", u"a \"b\"", u"",      u"\uFEFFmit Marke", u"ohne Blanks",
    };
    platform::IniStore store(Path());
    for (const char16_t* value : values) {
        const QString text = QString::fromUtf16(value);
        ASSERT_TRUE(store.WriteString(u"Dateiname", u"Poststring", text)) << text.toStdString();
        EXPECT_EQ(store.GetString(u"Dateiname", u"Poststring"), text) << text.toStdString();
    }
    // Only values that need it are changed on disk.
    EXPECT_TRUE(ReadRaw().contains("\nPoststring=ohne Blanks\n")) << "a plain value is written as it is";
}

TEST_F(IniStoreTest, NamesThatWouldBreakTheLayoutAreRefused)
{
    WriteRaw("[FFMPEG]\nPath=/usr/bin/ffmpeg\n");
    const QByteArray original = ReadRaw();
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"FFMPEG\n[Ausgabe", u"Profile"},
        {u"FFMPEG]", u"Path"},
        {u"FFMPEG", u"Path\r\nPath"},
        {u"FFMPEG", u"Path=x"},
        {u"FFMPEG", u"[Ausgabe]"},
        {u"", u"Path"},
        {u"FFMPEG", u""},
        {u" FFMPEG", u"Path"},
        {u"FFMPEG", u"Path "},
    };
    platform::IniStore store(Path());
    for (const auto& [section, key] : names) {
        const QString trace = QString::fromUtf16(section) + u'|' + QString::fromUtf16(key);
        EXPECT_FALSE(store.WriteString(QStringView(section), QStringView(key), QStringLiteral("/tmp/evil")))
            << trace.toStdString();
        EXPECT_EQ(store.GetString(QStringView(section), QStringView(key), QStringLiteral("default")),
                  QStringLiteral("default"))
            << trace.toStdString();
    }
    // The file stays byte for byte as it was after every refused write.
    EXPECT_EQ(ReadRaw(), original);
}

TEST_F(IniStoreTest, TwoProgramsWritingAtOnceKeepEachOthersKeys)
{
    constexpr int kKeys = 150;
    const auto writeKeys = [this](char side) {
        platform::IniStore store(Path());
        bool allWritten = true;
        for (int i = 0; i < kKeys; ++i) {
            const QString key = QChar(side) + QString::number(i);
            // The write comes first so that a failure does not skip the rest of the writes through
            // short-circuiting.
            allWritten = store.WriteInt(u"Test", key, i) && allWritten;
        }
        return allWritten;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit leaves the child without running the test framework's teardown and exit handlers.
        _exit(writeKeys('A') ? 0 : 1);
    }
    const bool parentWritten = writeKeys('B');
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(parentWritten);

    platform::IniStore store(Path());
    for (const char side : {'A', 'B'}) {
        int missing = 0;
        for (int i = 0; i < kKeys; ++i) {
            // A key with value -1 is missing, or was lost when the other process wrote the file.
            if (store.GetInt(u"Test", QChar(side) + QString::number(i), -1) != i) {
                ++missing;
            }
        }
        EXPECT_EQ(missing, 0) << side;
    }
}

TEST_F(IniStoreTest, AFailedWriteKeepsTheOldFile)
{
    const QByteArray original("[FFMPEG]\nPath=/usr/bin/ffmpeg\nParallel=3\n");
    for (const FullDisk::Kind kind : FullDisk::Kinds()) {
        SCOPED_TRACE(FullDisk::Name(kind));
        FullDisk disk(kind);
        ASSERT_TRUE(disk.IsValid());
        const QString path = disk.Folder() + QStringLiteral("/Kestrix.ini");
        platform::IniStore store(path);
        ASSERT_TRUE(store.WriteString(u"FFMPEG", u"Path", QStringLiteral("/usr/bin/ffmpeg")));
        ASSERT_TRUE(store.WriteInt(u"FFMPEG", u"Parallel", 3));
        // The exact bytes show the layout the store writes: a header, then one Key=value line per
        // key, each ending in LF.
        ASSERT_EQ(ReadFile(path), original);

        disk.Fill();
        const platform::IniWriteResult result =
            store.Write(u"Dateiname", u"OutPath", QStringLiteral("/home/nutzer/Videos/Ausgabe"));
        disk.Free();

        EXPECT_EQ(result.outcome, platform::IniWriteResult::Outcome::Failed);
        EXPECT_TRUE(result.nError == ENOSPC || result.nError == EFBIG) << result.nError;
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
        // The failed value is not seen from memory either.
        EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QString());
        const QStringList left = QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden);
        // Only the settings file and its lock file remain, so no temporary file is left.
        EXPECT_EQ(left, (QStringList{QStringLiteral("Kestrix.ini"), QStringLiteral("Kestrix.ini.lock")}));
    }
}

TEST_F(IniStoreTest, ALockHeldByAnotherProgramFailsTheWriteOnce)
{
    WriteRaw("[FFMPEG]\nParallel=3\n");
    LockHolder other(Path() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.IsHolding());
    platform::IniStore store(Path());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(store.Write(u"FFMPEG", u"Parallel", QStringLiteral("5")).outcome,
              platform::IniWriteResult::Outcome::Locked);
    // A held lock is waited for about three seconds before the write gives up.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900)) << "the patience";
    // The values written right after a stuck lock do not wait again.
    const auto second = std::chrono::steady_clock::now();
    EXPECT_EQ(store.Write(u"FFMPEG", u"Threads", QStringLiteral("2")).outcome,
              platform::IniWriteResult::Outcome::Locked);
    // Once a lock was found stuck, the next write gives up within a second.
    EXPECT_LT(std::chrono::steady_clock::now() - second, std::chrono::milliseconds(1000));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);

    other.Release();
    // After the other program lets go, writes succeed again at once.
    EXPECT_TRUE(store.Write(u"FFMPEG", u"Parallel", QStringLiteral("5")).Ok());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 5);
}

TEST_F(IniStoreTest, AnUnchangedFileIsReadFromMemory)
{
    WriteRaw("[Dateiname]\nOutPath=/out\n[FFMPEG]\nParallel=3\n");
    // The file must be settled before the first read so that the store keeps its content in
    // memory.
    WaitUntilSettled(Path());
    platform::IniStore store(Path());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);

    // No file descriptor can be opened now, so these reads can only come from memory.
    const NoFreeDescriptors noFiles;
    ASSERT_TRUE(noFiles.IsActive());
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
    EXPECT_EQ(store.GetString(u"Dateiname", u"OutPath"), QStringLiteral("/out"));
}

TEST_F(IniStoreTest, EveryChangeOnDiskIsSeenAtTheNextRead)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
        int expected;
    };
    const Case cases[] = {
        // Same size, in place, in the very moment of the read before.
        {"rewritten in place", [this] { WriteRaw("[FFMPEG]\nParallel=4\n"); }, 4},
        {"grown", [this] { WriteRaw("[FFMPEG]\nParallel=12\n"); }, 12},
        {"replaced by rename",
         [this] {
             QFile other(Path() + QStringLiteral(".new"));
             ASSERT_TRUE(other.open(QIODevice::WriteOnly));
             other.write("[FFMPEG]\nParallel=6\n");
             other.close();
             // A rename puts a new inode at the path, which the next read must notice.
             ASSERT_EQ(rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(Path()).constData()),
                       0);
         },
         6},
        {"written by another program",
         [this] {
             const pid_t child = fork();
             ASSERT_GE(child, 0);
             if (child == 0) {
                 _exit(platform::IniStore(Path()).WriteInt(u"FFMPEG", u"Parallel", 8) ? 0 : 1);
             }
             int status = 0;
             ASSERT_EQ(waitpid(child, &status, 0), child);
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
         },
         8},
        {"removed", [this] { QFile::remove(Path()); }, 2},
    };
    platform::IniStore store(Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a known file that the store has read once, so the change must
        // override the content held in memory.
        WriteRaw("[FFMPEG]\nParallel=3\n");
        ASSERT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
        c.change();
        EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), c.expected);
    }
    // What this process wrote is read back, also while the file sits in memory.
    WriteRaw("[FFMPEG]\nParallel=3\n");
    WaitUntilSettled(Path());
    ASSERT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 3);
    ASSERT_TRUE(store.WriteInt(u"FFMPEG", u"Parallel", 9));
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 9);
    // The value is replaced in place and no other line is added.
    EXPECT_EQ(ReadRaw(), QByteArray("[FFMPEG]\nParallel=9\n"));
}

TEST_F(IniStoreTest, ALargeFileKeepsEveryRule)
{
    // Many sections and keys, repeated names among them: the first section of a name and its first key win.
    QByteArray content;
    // There are 20000 sections of three lines each, so lookups and edits run over a file of about
    // 60000 lines.
    for (int i = 0; i < 20000; ++i) {
        content += "[Abschnitt" + QByteArray::number(i) + "]\nSchluessel=" + QByteArray::number(i) + "\nZweiter=x\n";
    }
    content += "[Abschnitt7]\nSchluessel=spaeter\nNeu=nur hier\n[FFMPEG]\nParallel=4\nparallel=5\n";
    WriteRaw(content);
    platform::IniStore store(Path());
    // The first [Abschnitt7] wins, so 7 is read rather than spaeter.
    EXPECT_EQ(store.GetInt(u"ABSCHNITT7", u"schluessel", -1), 7);
    // Neu exists only in the second section of that name, which reads never look at.
    EXPECT_EQ(store.GetString(u"Abschnitt7", u"Neu", QStringLiteral("fehlt")), QStringLiteral("fehlt"));
    EXPECT_EQ(store.GetInt(u"Abschnitt19999", u"Schluessel", -1), 19999);
    // Of Parallel=4 and parallel=5 in one section, the first wins.
    EXPECT_EQ(store.GetInt(u"ffmpeg", u"PARALLEL", 2), 4);
    EXPECT_EQ(store.GetInt(u"Abschnitt20000", u"Schluessel", -1), -1);

    ASSERT_TRUE(store.WriteInt(u"Abschnitt7", u"Neu", 1));
    ASSERT_TRUE(store.WriteInt(u"FFMPEG", u"Parallel", 6));
    EXPECT_EQ(store.GetInt(u"Abschnitt7", u"Neu", -1), 1);
    EXPECT_EQ(store.GetInt(u"FFMPEG", u"Parallel", 2), 6);
    const QByteArray raw = ReadRaw();
    // The new key goes into the first [Abschnitt7], after its last line and before the next
    // header.
    EXPECT_TRUE(raw.contains("[Abschnitt7]\nSchluessel=7\nZweiter=x\nNeu=1\n[Abschnitt8]"));
    // The later duplicate sections stay as they were, and only the first Parallel line takes the
    // new value.
    EXPECT_TRUE(raw.endsWith("[Abschnitt7]\nSchluessel=spaeter\nNeu=nur hier\n[FFMPEG]\nParallel=6\nparallel=5\n"));
}

} // namespace
