// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's journal without a window: what it keeps comes back exactly, a torn or damaged change log loses
// only its damaged tail, a damaged or foreign snapshot is set aside, and a batch cut off by the program's end
// is known at the next start.
#include "main/journal/ListJournal.h"
#include "common/platform/StringTable.h"
#include "main/engine/command/ArgumentList.h"
#include "main/input/CompareRows.h"
#include "main/input/InputListModel.h"
#include "main/input/InputRows.h"
#include "main/journal/JournalWriter.h"
#include "main/journal/ResumeRows.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/StringTableEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const kStrings = InstallStringTableForTests(MainStringTable());

// Paths and arguments with everything a name may hold: blanks, quotes, a line break, a leading minus,
// characters beyond Latin-1 and a lone UTF-16 surrogate's neighbours.
const QStringList kOddPaths{
    QStringLiteral("/home/anna/Filme/Sommer \"2024\"/Tag 1.mts"),
    QStringLiteral("/tmp/-i zeile\nzwei/ünïcödé ☃ 𝄞.wav"),
    QStringLiteral("/daten/100%\\back\\slash/'einfach'.mov"),
    QStringLiteral("relativ/ohne/Wurzel.mp4"),
};

std::unique_ptr<EINGABE_DATEN> Row(const QString& input, int sizeKB, double days)
{
    auto row = std::make_unique<EINGABE_DATEN>();
    row->csInputPath = input;
    row->nSizeKB = sizeKB;
    row->dtModified = DateTime::FromDays(days);
    row->csOutputPath = input + QStringLiteral(".ausgabe \"x\".mp4");
    return row;
}

BatchCommand OddCommand()
{
    BatchCommand command;
    command.csConverterPath = QStringLiteral("/opt/ffmpeg neu/bin/ffmpeg \"7\"");
    command.arguments.AddWords(u" -vn  -c:a pcm_s16le");
    command.arguments.AddValue(QStringLiteral("title=Ä \"B\"\tC\nD"));
    command.arguments.AddValue(QString());
    command.arguments.AddValue(QStringLiteral("-filter:a volume=0.5"));
    command.bBildserie = 1;
    command.crTransparent = 0x00A0B0C0;
    command.dFramerate = 29.97;
    return command;
}

// A list as the main window has it: rows behind a model, followed by a journal.
struct List
{
    InputRows rows;
    InputListModel model{rows};
};

QStringList Statuses(const List& list)
{
    QStringList statuses;
    for (int row = 0; row < list.rows.Count(); ++row) {
        statuses.append(list.rows.Row(row).csStatus);
    }
    return statuses;
}

class ListJournalTest : public ::testing::Test
{
protected:
    QString Folder() const { return m_dir.filePath(QStringLiteral("state/Kestrix")); }
    QString SnapshotPath() const { return Folder() + QStringLiteral("/liste-1.journal"); }
    QString LogPath() const { return Folder() + QStringLiteral("/liste-1.log"); }

    std::unique_ptr<ListJournal> OpenAndAttach(List& list)
    {
        ListJournal::OpenResult opened = ListJournal::Open(Folder());
        EXPECT_TRUE(opened.journal) << opened.nError;
        if (!opened.journal) {
            return nullptr;
        }
        EXPECT_TRUE(opened.csSetAside.isEmpty());
        list.model.AppendRows(opened.journal->RestoredRecords());
        opened.journal->Attach(list.model, list.rows);
        return std::move(opened.journal);
    }

    // A list of the odd paths, a batch over rows 0 to 2 as the host reports it: row 0 finished, row 1 running
    // (with percentages), row 2 not started; row 3 was skipped before the batch began.
    void WriteRunningBatch(List& list, ListJournal& journal)
    {
        std::vector<std::unique_ptr<EINGABE_DATEN>> records;
        for (int k = 0; k < kOddPaths.size(); ++k) {
            records.push_back(Row(kOddPaths[k], 1000 * k + 1, 45000.5 + k));
        }
        records[1]->bOverwrite = true;
        list.model.AppendRows(std::move(records));
        SetStatus(list, journal, 3, QStringLiteral("Übersprungen"));
        journal.BatchStarted(OddCommand(), {0, 1, 2}, -3600);
        for (const char* status : {"In Arbeit", " 10 %", "100 %", "Fertig"}) {
            SetStatus(list, journal, 0, QString::fromUtf8(status));
        }
        for (const char* status : {"In Arbeit", "N/A", " 50 %"}) {
            SetStatus(list, journal, 1, QString::fromUtf8(status));
        }
    }

    static void SetStatus(List& list, ListJournal& journal, int row, const QString& status)
    {
        list.rows.Row(row).csStatus = status;
        journal.RowStatusChanged(row);
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

TEST_F(ListJournalTest, TheListItsStatusesAndTheBatchCommandComeBackExactly)
{
    {
        List list;
        std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
        ASSERT_TRUE(journal);
        EXPECT_TRUE(journal->Restored().rows.empty());
        WriteRunningBatch(list, *journal);
        // The program ends here, in the middle of the batch: no end is written.
    }
    List list;
    std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
    ASSERT_TRUE(journal);
    ASSERT_EQ(list.rows.Count(), kOddPaths.size());
    for (int k = 0; k < kOddPaths.size(); ++k) {
        const EINGABE_DATEN& row = list.rows.Row(k);
        EXPECT_EQ(row.csInputPath, kOddPaths[k]);
        EXPECT_EQ(row.csOutputPath, kOddPaths[k] + QStringLiteral(".ausgabe \"x\".mp4"));
        EXPECT_EQ(row.nSizeKB, 1000 * k + 1);
        EXPECT_TRUE(row.dtModified.IsValid());
        EXPECT_EQ(row.dtModified.dDays, 45000.5 + k);
        EXPECT_EQ(row.bOverwrite, k == 1);
    }
    // The running row's percentages were never written; its "In Arbeit" says it was cut off.
    EXPECT_EQ(Statuses(list), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Unterbrochen"), QString(),
                                           QStringLiteral("Übersprungen")}));
    EXPECT_EQ(journal->RestoredOutputPaths().size(), kOddPaths.size());

    ASSERT_TRUE(journal->HasUnendedBatch());
    const JournalBatch& batch = journal->Batch();
    const BatchCommand expected = OddCommand();
    EXPECT_EQ(batch.command.csConverterPath, expected.csConverterPath);
    EXPECT_EQ(batch.command.arguments.Text(), expected.arguments.Text());
    EXPECT_EQ(batch.command.arguments.List(), expected.arguments.List());
    EXPECT_EQ(batch.command.bBildserie, 1);
    EXPECT_EQ(batch.command.crTransparent, 0x00A0B0C0U);
    EXPECT_EQ(batch.command.dFramerate, 29.97);
    EXPECT_EQ(batch.nCorrection, -3600);
    EXPECT_EQ(journal->BatchRows(), (std::vector<int>{0, 1, 2}));
    // "Fortsetzen": the interrupted and the never started row, never the finished or the skipped one.
    EXPECT_EQ(RowsToContinue(list.rows, journal->BatchRows()), (std::vector<int>{1, 2}));

    // Left as it is, the batch counts as stopped from then on, also after the next start.
    journal->BatchEnded(true);
    journal.reset();
    List again;
    journal = OpenAndAttach(again);
    ASSERT_TRUE(journal);
    EXPECT_FALSE(journal->HasUnendedBatch());
    EXPECT_TRUE(journal->Batch().bEnded);
    EXPECT_TRUE(journal->Batch().bStopped);
    EXPECT_EQ(RowsNeverStarted(again.rows, journal->BatchRows()), (std::vector<int>{2}));
}

TEST_F(ListJournalTest, ListChangesFollowTheRowsAndNeuEmptiesTheJournal)
{
    {
        List list;
        std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
        ASSERT_TRUE(journal);
        WriteRunningBatch(list, *journal);
        journal->BatchEnded(true);
        // Sorted by input path descending, then the first row (after sorting) removed: the batch's rows go
        // with their records.
        list.model.Sort(kColInputPath, -1);
        list.model.RemoveRows({0});
        list.rows.Row(0).csOutputPath = QStringLiteral("/neu/berechnet.mp4");
        list.model.RowsChanged(0, 0, kColOutputPath);
        journal->Flush();
    }
    List list;
    std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
    ASSERT_TRUE(journal);
    // Descending: relativ/…, /tmp/…, /home/…, /daten/…; "relativ" was removed.
    ASSERT_EQ(list.rows.Count(), 3);
    EXPECT_EQ(list.rows.Row(0).csInputPath, kOddPaths[1]);
    EXPECT_EQ(list.rows.Row(0).csOutputPath, QStringLiteral("/neu/berechnet.mp4"));
    EXPECT_EQ(list.rows.Row(1).csInputPath, kOddPaths[0]);
    EXPECT_EQ(list.rows.Row(2).csInputPath, kOddPaths[2]);
    EXPECT_EQ(journal->BatchRows(), (std::vector<int>{0, 1, 2}));

    // "Neu": the list and its batch are gone, also at the next start.
    list.model.Clear();
    journal->Flush();
    EXPECT_TRUE(journal->BatchRows().empty());
    journal.reset();
    List empty;
    journal = OpenAndAttach(empty);
    ASSERT_TRUE(journal);
    EXPECT_EQ(empty.rows.Count(), 0);
    EXPECT_FALSE(journal->Batch().bPresent);
}

TEST_F(ListJournalTest, ATornOrDamagedTailOfTheChangeLogIsIgnored)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray(const QByteArray& log, qsizetype lastRecord)> damage;
        const char* lastStatus; // what row 2 shows at the next start: its whole record's "In Arbeit", cut off
    };
    const std::vector<Case> cases{
        {"cut off in the last record", [](const QByteArray& log, qsizetype) { return log.chopped(3); }, "Unterbrochen"},
        {"cut off in the last record's length",
         [](const QByteArray& log, qsizetype lastRecord) { return log.left(lastRecord + 2); }, "Unterbrochen"},
        {"a byte of the last record changed",
         [](const QByteArray& log, qsizetype) {
             QByteArray changed = log;
             changed[changed.size() - 2] = static_cast<char>(changed[changed.size() - 2] ^ 0x20);
             return changed;
         },
         "Unterbrochen"},
        {"garbage behind the last record",
         [](const QByteArray& log, qsizetype) { return log + QByteArrayLiteral("\x00\x00\x00\x09garbage"); }, "Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Folder()).removeRecursively();
        qsizetype lastRecord = 0;
        {
            List list;
            std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
            ASSERT_TRUE(journal);
            WriteRunningBatch(list, *journal);
            journal->Flush();
            // Two records of the log, each written on its own: the first stays whole.
            SetStatus(list, *journal, 2, QStringLiteral("In Arbeit"));
            journal->Flush();
            lastRecord = Bytes(LogPath()).size();
            SetStatus(list, *journal, 2, QStringLiteral("Fehler"));
        }
        const QByteArray log = Bytes(LogPath());
        ASSERT_GT(log.size(), lastRecord);
        Write(LogPath(), c.damage(log, lastRecord));

        List list;
        std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
        ASSERT_TRUE(journal);
        ASSERT_EQ(list.rows.Count(), kOddPaths.size());
        EXPECT_EQ(list.rows.Row(0).csStatus, QStringLiteral("Fertig"));
        EXPECT_EQ(list.rows.Row(1).csStatus, QStringLiteral("Unterbrochen"));
        EXPECT_EQ(list.rows.Row(2).csStatus, QString::fromUtf8(c.lastStatus));
        // The next start's snapshot holds what was read; the damaged tail is gone for good.
        journal.reset();
        List again;
        ASSERT_TRUE(journal = OpenAndAttach(again));
        EXPECT_EQ(Statuses(again), Statuses(list));
    }
}

TEST_F(ListJournalTest, ADamagedOrForeignSnapshotIsSetAsideAndTheListStartsEmpty)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damage;
    };
    const std::vector<Case> cases{
        {"foreign file", [](const QByteArray&) { return QByteArrayLiteral("[Dateiname]\nVorhandene=0\n"); }},
        {"other magic", [](const QByteArray& b) { return QByteArrayLiteral("KXJLISZ\n") + b.mid(8); }},
        {"later version",
         [](const QByteArray& b) {
             QByteArray changed = b;
             changed[11] = 2;
             return changed;
         }},
        {"a changed byte",
         [](const QByteArray& b) {
             QByteArray changed = b;
             changed[b.size() / 2] = static_cast<char>(changed[b.size() / 2] ^ 1);
             return changed;
         }},
        {"cut off", [](const QByteArray& b) { return b.chopped(1); }},
        {"empty file", [](const QByteArray&) { return QByteArray(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Folder()).removeRecursively();
        {
            List list;
            std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
            ASSERT_TRUE(journal);
            WriteRunningBatch(list, *journal);
        }
        const QByteArray damaged = c.damage(Bytes(SnapshotPath()));
        Write(SnapshotPath(), damaged);

        ListJournal::OpenResult opened = ListJournal::Open(Folder());
        ASSERT_TRUE(opened.journal);
        EXPECT_EQ(opened.csSetAside, SnapshotPath() + QStringLiteral(".defekt"));
        EXPECT_EQ(Bytes(opened.csSetAside), damaged);
        EXPECT_TRUE(opened.journal->Restored().rows.empty());
        EXPECT_FALSE(opened.journal->HasUnendedBatch());
        // A fresh, readable journal takes its place.
        opened.journal.reset();
        List list;
        ASSERT_TRUE(OpenAndAttach(list));
        EXPECT_EQ(list.rows.Count(), 0);
    }
}

TEST_F(ListJournalTest, AChangeIsInTheLogAtOnceWithoutWaitingForAFlush)
{
    List list;
    std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
    ASSERT_TRUE(journal);
    WriteRunningBatch(list, *journal);
    journal->Flush();
    const qint64 before = QFileInfo(LogPath()).size();
    // A kill of the program now must not lose the change: it is in the system's hands without a Flush.
    SetStatus(list, *journal, 2, QStringLiteral("In Arbeit"));
    QElapsedTimer clock;
    clock.start();
    while (QFileInfo(LogPath()).size() == before && clock.elapsed() < 5000) {
        QThread::msleep(5);
    }
    EXPECT_GT(QFileInfo(LogPath()).size(), before);
}

TEST_F(ListJournalTest, ALongChangeLogIsFoldedIntoANewSnapshot)
{
    List list;
    std::unique_ptr<ListJournal> journal = OpenAndAttach(list);
    ASSERT_TRUE(journal);
    WriteRunningBatch(list, *journal);
    journal->Flush();
    const std::uint64_t snapshots = journal->Writer().SnapshotsWritten();
    // Far more than a megabyte of records.
    for (int k = 0; k < 60000; ++k) {
        SetStatus(list, *journal, 2,
                  k % 2 == 0 ? QStringLiteral("In Arbeit") : QStringLiteral("Fehler (Fehlercode = 1)"));
    }
    journal->Flush();
    EXPECT_GT(journal->Writer().SnapshotsWritten(), snapshots);
    EXPECT_LT(QFileInfo(LogPath()).size(), 2 << 20);
    EXPECT_EQ(journal->Writer().LastError(), 0);
    journal.reset();
    List again;
    ASSERT_TRUE(journal = OpenAndAttach(again));
    EXPECT_EQ(again.rows.Row(2).csStatus, QStringLiteral("Fehler (Fehlercode = 1)"));
}

} // namespace
