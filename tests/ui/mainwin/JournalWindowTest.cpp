// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's journal in the main window: the list comes back at the next start, "Neu" empties it, a batch
// that the program's end cut off is offered to be finished (and "Fortsetzen" converts exactly the rows that
// had not ended "Fertig"), a stopped batch's rows that never started are converted by "Aktion / Fortsetzen",
// and a damaged journal is set aside with a message.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "common/ui/CCmdUI.h"
#include "main/input/CompareRows.h"
#include "main/input/InputListModel.h"
#include "main/input/InputRows.h"
#include "main/journal/JournalFiles.h"
#include "main/journal/ListJournal.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/MainIds.h"
#include "tests/support/MediaFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace mainwintest;

namespace {

// A file's identity and last change: equal only when nobody wrote or replaced the file in between.
struct FileIdentity
{
    ino_t inode = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {status.st_ino, static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

bool IsCommandEnabled(CKestrixDlg& dialog, int nID)
{
    QAction probe;
    CCmdUI state(nID, &probe);
    return dialog.DoUpdateCommandUI(&state) && probe.isEnabled();
}

class JournalWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteSetting(settings::kWithSound, 0);
        WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    }

    // Short audio files, converted by the WAV profile in a moment each.
    void MakeInputs(int count)
    {
        for (int k = 1; k <= count; ++k) {
            m_inputs.append(TempPath(QStringLiteral("ton %1.mts").arg(k)));
            ASSERT_TRUE(testmedia::MakeMedia(m_inputs.back(), QStringLiteral("sine=d=1"),
                                             {QStringLiteral("-f"), QStringLiteral("mpegts")}));
        }
    }

    QString Output(int k) const { return TempPath(QStringLiteral("aus/ton %1.wav").arg(k)); }

    void FillWindow(CKestrixDlg& dialog)
    {
        DropFiles(dialog, m_inputs);
        ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    }

    // Waits until the batch that runs now has shown its statistic and ended.
    bool WaitForBatchEnd(CKestrixDlg& dialog, qsizetype boxesBefore)
    {
        return QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxesBefore && !dialog.IsRunning(); }, 120000);
    }

    QStringList m_inputs;
};

TEST_F(JournalWindowTest, AfterACrashTheListComesBackAndFortsetzenConvertsExactlyTheUnfinishedRows)
{
    ASSERT_NO_FATAL_FAILURE(MakeInputs(4));
    WriteSetting(settings::kParallel, 2);
    {
        // A session converts the list once: the journal learns the profile's real command.
        CKestrixDlg dialog;
        dialog.Create();
        FillWindow(dialog);
        const qsizetype boxes = m_boxes.Boxes().size();
        dialog.ExecuteCommand(ID_AKTION_START);
        ASSERT_TRUE(WaitForBatchEnd(dialog, boxes));
        dialog.DestroyWindow();
    }
    {
        // The next session's batch as its host reports it to the journal, until the program is killed: row 4
        // was skipped before the batch (its output was there), row 1 has finished, row 2 runs, row 3 waits.
        InputRows rows;
        InputListModel model(rows);
        ListJournal::OpenResult opened = ListJournal::Open(JournalFolder());
        ASSERT_TRUE(opened.journal);
        ListJournal& journal = *opened.journal;
        model.AppendRows(journal.RestoredRecords());
        journal.Attach(model, rows);
        ASSERT_EQ(rows.Count(), 4);
        const auto setStatus = [&](int row, const char* status) {
            rows.Row(row).csStatus = QString::fromUtf8(status);
            journal.RowStatusChanged(row);
        };
        setStatus(3, "Übersprungen");
        journal.BatchStarted(journal.Batch().command, {0, 1, 2}, 0);
        for (int row = 0; row <= 2; ++row) {
            setStatus(row, "");
        }
        setStatus(0, "In Arbeit");
        setStatus(1, "In Arbeit");
        setStatus(1, " 40 %");
        setStatus(0, "Fertig");
    }
    // What the killed batch had not finished is not on the disk.
    ASSERT_TRUE(QFile::remove(Output(2)));
    ASSERT_TRUE(QFile::remove(Output(3)));
    const FileIdentity finished = IdentityOf(Output(1));
    const FileIdentity skipped = IdentityOf(Output(4));
    ASSERT_NE(finished.inode, 0U);

    const qsizetype boxes = m_boxes.Boxes().size();
    CKestrixDlg dialog;
    dialog.Create();
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), m_inputs);
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Unterbrochen"),
                                                            QString(), QStringLiteral("Übersprungen")}));
    EXPECT_EQ(CountPaneText(dialog), QStringLiteral("4"));
    EXPECT_EQ(dialog.Journal()->RestoredOutputPaths(), (QStringList{Output(1), Output(2), Output(3), Output(4)}));

    // Once the window is up, the question; its default is "Fortsetzen", which the recorder answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxes; }, 10000));
    const platform::MessageBoxRequest question = m_boxes.Boxes()[boxes];
    EXPECT_EQ(question.text,
              QStringLiteral("Kestrix wurde während einer Konvertierung beendet: 2 Datei(en) wurden nicht "
                             "fertig konvertiert.\n\nMit \"Fortsetzen\" werden sie jetzt mit denselben "
                             "Einstellungen konvertiert. Bereits fertige Dateien werden nicht noch "
                             "einmal konvertiert."));
    EXPECT_EQ(question.buttons, platform::MsgButtons::Choices);
    EXPECT_EQ(question.choices, (QStringList{QStringLiteral("Fortsetzen"), QStringLiteral("Nicht fortsetzen")}));
    EXPECT_EQ(question.defaultAnswer, 0);

    ASSERT_TRUE(WaitForBatchEnd(dialog, boxes + 1));
    EXPECT_EQ(m_boxes.Boxes().back().text,
              QStringLiteral("2 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen"));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Fertig"),
                                                            QStringLiteral("Fertig"), QStringLiteral("Übersprungen")}));
    // The finished and the skipped row's outputs were not touched; the others are whole files now.
    EXPECT_EQ(IdentityOf(Output(1)), finished);
    EXPECT_EQ(IdentityOf(Output(4)), skipped);
    EXPECT_GT(QFileInfo(Output(2)).size(), 44);
    EXPECT_GT(QFileInfo(Output(3)).size(), 44);
    dialog.DestroyWindow();

    // The batch has ended: the next start asks nothing.
    const qsizetype before = m_boxes.Boxes().size();
    CKestrixDlg next;
    next.Create();
    QTest::qWait(50);
    EXPECT_EQ(m_boxes.Boxes().size(), before);
    EXPECT_EQ(ColumnTexts(next, kColStatus).count(QStringLiteral("Fertig")), 3);
    next.DestroyWindow();
}

TEST_F(JournalWindowTest, TheListComesBackAfterANormalEndAndNeuEmptiesIt)
{
    ASSERT_NO_FATAL_FAILURE(MakeInputs(2));
    QStringList outputs;
    {
        CKestrixDlg dialog;
        dialog.Create();
        FillWindow(dialog);
        outputs = ColumnTexts(dialog, kColOutputPath);
        dialog.DestroyWindow();
    }
    {
        CKestrixDlg dialog;
        dialog.Create();
        QTest::qWait(50);
        EXPECT_EQ(ColumnTexts(dialog, kColInputPath), m_inputs);
        EXPECT_EQ(ColumnTexts(dialog, kColOutputPath), outputs);
        EXPECT_EQ(CountPaneText(dialog), QStringLiteral("2"));
        EXPECT_TRUE(m_boxes.Boxes().isEmpty());
        EXPECT_FALSE(IsCommandEnabled(dialog, ID_AKTION_FORTSETZEN));
        dialog.ExecuteCommand(ID_DATEI_NEU);
        dialog.DestroyWindow();
    }
    CKestrixDlg dialog;
    dialog.Create();
    EXPECT_TRUE(ColumnTexts(dialog, kColInputPath).isEmpty());
    dialog.DestroyWindow();
}

TEST_F(JournalWindowTest, AfterAStopFortsetzenConvertsTheRowsThatNeverStarted)
{
    ASSERT_NO_FATAL_FAILURE(MakeInputs(4));
    WriteSetting(settings::kParallel, 1);
    QStringList statuses;
    {
        CKestrixDlg dialog;
        dialog.Create();
        FillWindow(dialog);
        EXPECT_FALSE(IsCommandEnabled(dialog, ID_AKTION_FORTSETZEN));
        const qsizetype boxes = m_boxes.Boxes().size();
        dialog.ExecuteCommand(ID_AKTION_START);
        // "Konvertierungen beenden" before the first run has even opened its window: at most that one runs.
        dialog.ExecuteCommand(ID_AKTION_BEENDEN);
        EXPECT_FALSE(IsCommandEnabled(dialog, ID_AKTION_FORTSETZEN));
        ASSERT_TRUE(WaitForBatchEnd(dialog, boxes));
        statuses = ColumnTexts(dialog, kColStatus);
        EXPECT_GE(statuses.count(QString()), 3);
        EXPECT_TRUE(IsCommandEnabled(dialog, ID_AKTION_FORTSETZEN));
        dialog.DestroyWindow();
    }
    const bool firstFinished = statuses[0] == QStringLiteral("Fertig");
    const FileIdentity first = IdentityOf(Output(1));

    // Also at the next start; the stopped batch is not offered as one that was cut off.
    const qsizetype boxes = m_boxes.Boxes().size();
    CKestrixDlg dialog;
    dialog.Create();
    QTest::qWait(50);
    EXPECT_EQ(m_boxes.Boxes().size(), boxes);
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), statuses);
    ASSERT_TRUE(IsCommandEnabled(dialog, ID_AKTION_FORTSETZEN));
    dialog.ExecuteCommand(ID_AKTION_FORTSETZEN);
    ASSERT_TRUE(WaitForBatchEnd(dialog, boxes));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), QStringList(4, QStringLiteral("Fertig")));
    if (firstFinished) {
        EXPECT_EQ(IdentityOf(Output(1)), first);
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GT(QFileInfo(Output(k)).size(), 44) << k;
    }
    // That batch ended without a stop: nothing is left to continue.
    EXPECT_FALSE(IsCommandEnabled(dialog, ID_AKTION_FORTSETZEN));
    dialog.DestroyWindow();
}

TEST_F(JournalWindowTest, ADamagedJournalIsSetAsideWithAMessageAndTheListStartsEmpty)
{
    const QString folder = JournalFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray foreign = QByteArrayLiteral("not a journal of Kestrix\n");
    {
        QFile file(folder + QStringLiteral("/liste-1.journal"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(foreign);
    }
    CKestrixDlg dialog;
    dialog.Create();
    const QString setAside = folder + QStringLiteral("/liste-1.journal.defekt");
    ASSERT_EQ(m_boxes.Texts().size(), 1);
    EXPECT_EQ(m_boxes.Texts()[0],
              QStringLiteral("Die gesicherte Eingabeliste ist beschädigt oder stammt nicht von dieser Version von "
                             "Kestrix. Sie wurde nicht geladen und unter\n\n%1\n\naufbewahrt. Kestrix beginnt mit "
                             "einer leeren Eingabeliste.")
                  .arg(setAside));
    EXPECT_TRUE(ColumnTexts(dialog, kColInputPath).isEmpty());
    QFile kept(setAside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), foreign);
    dialog.DestroyWindow();
}

} // namespace
