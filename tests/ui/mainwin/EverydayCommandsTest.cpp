// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The everyday commands of the menu: adding files and folders through the file chooser, removing rows,
// converting the failed rows again, aborting every run, and the menu's access keys and shortcuts.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "common/platform/StringTable.h"
#include "common/ui/OpenFilesDialog.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/OutputClaim.h"
#include "main/input/CompareRows.h"
#include "main/input/InputListModel.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/CKestrixDlg.h"
#include "main/ui/CNeuListCtrl.h"
#include "main/ui/LoadMenu.h"
#include "resources/MainIds.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProcessTable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace mainwintest;

namespace {

// The converter has begun writing the output: under its temporary name, until the run has ended.
bool IsBeingWritten(const QString& output)
{
    // A missing file gives QFileInfo size 0, so this is true only once the temporary output exists
    // and holds at least one byte.
    return QFileInfo(TemporaryOutputPath(output)).size() > 0;
}

// Replaces the file chooser for every test: each request is recorded in m_requests and answered
// with m_chosen.
class EverydayCommandsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the settings it prepares exist before kWithSound is
        // written.
        MainWindowTest::SetUp();
        WriteSetting(settings::kWithSound, 0);
        // m_chosen is read when the chooser is called, so a test sets it before the command that
        // opens the chooser; the handler that was installed before is kept for TearDown.
        m_previous = ui::SetOpenFilesHandler([this](const ui::OpenFilesRequest& request) {
            m_requests.append(request);
            return m_chosen;
        });
    }

    void TearDown() override
    {
        // The handler is restored before the base teardown, because the lambda refers to this
        // fixture.
        ui::SetOpenFilesHandler(m_previous);
        MainWindowTest::TearDown();
    }

    static void Activate(CKestrixDlg& dialog)
    {
        // Keyboard shortcuts reach the dialog only while it is the active window. A failing ASSERT
        // here returns only from this helper, not from the test.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The visible output windows.
    static QList<CDlgOutput*> OutputWindows()
    {
        // Windows that are hidden are not counted, so a closed output window drops out of the
        // list.
        QList<CDlgOutput*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* output = qobject_cast<CDlgOutput*>(window); output != nullptr && output->isVisible()) {
                windows.append(output);
            }
        }
        return windows;
    }

    static void DoubleClickRow(CKestrixDlg& dialog, int row)
    {
        CNeuListCtrl* list = dialog.InputList();
        // Column 1 of the row is the cell that gets clicked.
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        // The first click of the two, then the second that the system reports as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // Three small files of two minutes each: converted to a large picture they take minutes, so a batch of them
    // is still running when the test acts on it.
    void MakeLongInputs(QStringList& inputs)
    {
        for (int k = 1; k <= 3; ++k) {
            inputs.append(TempPath(QStringLiteral("lang%1.mts").arg(k)));
            // Two minutes at 25 frames per second encoded as MPEG-2; the ASSERT inside this void
            // helper is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(testmedia::MakeMedia(inputs.back(), QStringLiteral("testsrc=size=32x24:rate=25:d=120"),
                                             {QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                                              QStringLiteral("-f"), QStringLiteral("mpegts")}));
        }
    }

    // Waits for the statistic of the batch that runs now.
    bool WaitForBatchEnd(CKestrixDlg& dialog, qsizetype boxesBefore)
    {
        // boxesBefore must be the box count from before the start. A new box alone is not enough:
        // the run must also have ended. Callers that expect a question box first pass one more.
        return QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxesBefore && !dialog.IsRunning(); }, 120000);
    }

    QStringList m_chosen;
    QList<ui::OpenFilesRequest> m_requests;
    ui::OpenFilesHandler m_previous;
};

TEST_F(EverydayCommandsTest, FilesAndFoldersComeThroughTheChooserAndSelectedRowsGo)
{
    // The subfolder holds tief.mts, which must not be added when its parent folder is added.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Ordner/Unterordner")));
    const QString a = TempPath(QStringLiteral("a.mts"));
    const QString b = TempPath(QStringLiteral("b c.mts"));
    const QString inFolder = TempPath(QStringLiteral("Ordner/d.mts"));
    for (const QString& path : {a, b, inFolder, TempPath(QStringLiteral("Ordner/Unterordner/tief.mts"))}) {
        // Ten bytes of non-media data are enough, because adding a file does not read its content.
        ASSERT_TRUE(MakeFile(path, 10));
    }
    CKestrixDlg dialog;
    dialog.Create();
    Activate(dialog);

    // Strg+O: several files at once.
    m_chosen = QStringList{a, b};
    // One request proves that the shortcut opened the chooser exactly once, in file mode.
    QTest::keyClick(&dialog, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_FALSE(m_requests[0].folders);
    EXPECT_EQ(m_requests[0].caption, QStringLiteral("Dateien hinzufügen"));
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), (QStringList{a, b}));

    // A folder as a drop of it: its files, not those of its subfolders; the chooser opens where it was last.
    m_chosen = QStringList{TempPath(QStringLiteral("Ordner"))};
    // initialFolder equals the folder of the files picked by Strg+O. The result gains d.mts but
    // not tief.mts.
    dialog.ExecuteCommand(ID_DATEI_ORDNER_HINZUFUEGEN);
    ASSERT_EQ(m_requests.size(), 2);
    EXPECT_TRUE(m_requests[1].folders);
    EXPECT_EQ(m_requests[1].initialFolder, m_dir.path());
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), (QStringList{a, b, inFolder}));
    // The count pane follows the number of rows.
    EXPECT_EQ(CountPaneText(dialog), QStringLiteral("3"));

    // Entf on the list removes the selected rows, several at once.
    CNeuListCtrl* list = dialog.InputList();
    QItemSelectionModel* selection = list->selectionModel();
    // Rows 0 and 2 (a and d) are selected together, so that one Entf must remove both and leave b.
    selection->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The key reaches the list only when the list has the focus.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), QStringList{b});
    EXPECT_EQ(CountPaneText(dialog), QStringLiteral("1"));

    // Entf in a text field deletes a character, no row.
    selection->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto* correction = dialog.GetDlgItem(IDC_CORRECTION);
    correction->setFocus();
    QTest::keyClick(correction, Qt::Key_Home);
    QTest::keyClick(correction, Qt::Key_Delete);
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), QStringList{b});

    // Nothing is removed while a batch runs.
    dialog.State().nRunning = 1;
    dialog.ExecuteCommand(ID_DATEI_ENTFERNEN);
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), QStringList{b});
    dialog.State().nRunning = 0;
    // With nRunning back at 0, the same command removes b, which is still selected from the step
    // above.
    dialog.ExecuteCommand(ID_DATEI_ENTFERNEN);
    EXPECT_TRUE(ColumnTexts(dialog, kColInputPath).isEmpty());
    dialog.DestroyWindow();
}

TEST_F(EverydayCommandsTest, OnlyTheFailedRowsAreConvertedAgain)
{
    const QString good = TempPath(QStringLiteral("gut.mts"));
    const QString bad = TempPath(QStringLiteral("kaputt.mts"));
    ASSERT_TRUE(
        testmedia::MakeMedia(good, QStringLiteral("sine=d=0.2"), {QStringLiteral("-f"), QStringLiteral("mpegts")}));
    // A 100-byte file with no media in it, so its conversion ends with "Fehler".
    ASSERT_TRUE(MakeFile(bad, 100)); // no media: the converter fails
    WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, {good, bad});
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    Activate(dialog);

    // F5 starts.
    qsizetype boxes = m_boxes.Boxes().size();
    QTest::keyClick(&dialog, Qt::Key_F5);
    ASSERT_TRUE(WaitForBatchEnd(dialog, boxes));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Fehler")}));

    // The broken file is mended; the good one's output is gone, so that a second run of it would show.
    const QString goodOutput = TempPath(QStringLiteral("aus/gut.wav"));
    ASSERT_TRUE(QFile::remove(goodOutput));
    ASSERT_TRUE(QFile::remove(bad));
    ASSERT_TRUE(
        testmedia::MakeMedia(bad, QStringLiteral("sine=d=0.2"), {QStringLiteral("-f"), QStringLiteral("mpegts")}));
    boxes = m_boxes.Boxes().size();
    // Only the row marked "Fehler" runs again, so the statistic counts one success.
    dialog.ExecuteCommand(ID_AKTION_FEHLERHAFTE);
    ASSERT_TRUE(WaitForBatchEnd(dialog, boxes));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Fertig")}));
    EXPECT_FALSE(QFile::exists(goodOutput));
    // More than 44 bytes means the WAV file holds audio data after its header.
    EXPECT_GT(QFileInfo(TempPath(QStringLiteral("aus/kaputt.wav"))).size(), 44);
    EXPECT_EQ(m_boxes.Boxes().back().text,
              QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen"));
    dialog.DestroyWindow();
}

TEST_F(EverydayCommandsTest, AbortAllAbortsEveryRunDeletesTheirOutputsAndStartsNothingMore)
{
    QStringList inputs;
    ASSERT_NO_FATAL_FAILURE(MakeLongInputs(inputs));
    WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    // Two slots convert at once, so the third file waits and is never started once everything is
    // aborted.
    WriteSetting(settings::kParallel, 2);
    CKestrixDlg dialog;
    dialog.Create();
    dialog.State().bAutoClose = 1;
    DropFiles(dialog, inputs);
    ChooseProfile(dialog, QStringLiteral("Alle internen Profile"),
                  QStringLiteral("MPEG2 1920x1080 gute Qualität (15000 kBit pro Sekunde)"));
    // Taken before the start, so the paths of all three rows are known for the checks after the
    // abort.
    const QStringList outputs = ColumnTexts(dialog, kColOutputPath);

    const qsizetype boxes = m_boxes.Boxes().size();
    dialog.ExecuteCommand(ID_AKTION_START);
    ASSERT_TRUE(dialog.IsRunning());
    // Both slots convert and have begun their files.
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsBeingWritten(outputs[0]) && IsBeingWritten(outputs[1]); }, 60000));
    // A double click on a running row brings up its window; no second one opens.
    ASSERT_TRUE(QTest::qWaitFor([] { return OutputWindows().size() == 2; }, 10000));
    // The window of row 0 is already open; the double click must bring it up, not add a third
    // window.
    DoubleClickRow(dialog, 0);
    EXPECT_EQ(OutputWindows().size(), 2);

    // The queued answer confirms the question that the abort-all command asks.
    m_boxes.QueueAnswer(platform::IDYES);
    dialog.ExecuteCommand(ID_AKTION_ALLE_ABBRECHEN);
    // boxes + 1 counts the question box, so the wait lasts until the statistic that follows it.
    ASSERT_TRUE(WaitForBatchEnd(dialog, boxes + 1));
    // A Yes/No question whose default answer is No.
    EXPECT_EQ(m_boxes.Boxes()[boxes].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(m_boxes.Boxes()[boxes].defaultAnswer, platform::IDNO);
    // The third row keeps an empty status because it never started.
    EXPECT_EQ(ColumnTexts(dialog, kColStatus),
              (QStringList{QStringLiteral("Abbruch"), QStringLiteral("Abbruch"), QString()}));
    // Neither the final output nor its temporary file may remain for any row, the unstarted one
    // included.
    for (const QString& output : outputs) {
        EXPECT_FALSE(QFile::exists(output)) << output.toStdString();
        EXPECT_FALSE(QFile::exists(TemporaryOutputPath(output))) << output.toStdString();
    }
    EXPECT_EQ(m_boxes.Boxes().back().text, QStringLiteral("0 Datei(en) erfolgreich verarbeitet\n0 Fehler\n2 Datei(en) "
                                                          "abgebrochen\n\nProgramm abgebrochen"));
    dialog.DestroyWindow();
}

TEST_F(EverydayCommandsTest, CtrlQDuringABatchAbortsEveryRunAfterTheQuestionAndEnds)
{
    QStringList inputs;
    ASSERT_NO_FATAL_FAILURE(MakeLongInputs(inputs));
    WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    WriteSetting(settings::kParallel, 2);
    CKestrixDlg dialog;
    dialog.Create();
    dialog.State().bAutoClose = 1;
    // The spy counts Destroyed, the signal that the program has ended the main window.
    QSignalSpy destroyed(&dialog, &CDialog::Destroyed);
    DropFiles(dialog, inputs);
    ChooseProfile(dialog, QStringLiteral("Alle internen Profile"),
                  QStringLiteral("MPEG2 1920x1080 gute Qualität (15000 kBit pro Sekunde)"));
    const QStringList outputs = ColumnTexts(dialog, kColOutputPath);
    dialog.ExecuteCommand(ID_AKTION_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsBeingWritten(outputs[0]) && IsBeingWritten(outputs[1]); }, 60000));

    // Activated only after the start, right before the shortcut that needs an active window.
    Activate(dialog);
    const qsizetype boxes = m_boxes.Boxes().size();
    m_boxes.QueueAnswer(platform::IDYES);
    QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return destroyed.count() == 1; }, 60000));
    // The question, and no statistic that would keep the program waiting for its user.
    EXPECT_EQ(m_boxes.Texts().mid(boxes), QStringList{platform::LoadString(IDS_ASK_ABORT_AND_END)});
    // The list has gone with the window; the batch's counts tell what happened.
    EXPECT_EQ(dialog.State().nAborted.load(), 2);
    EXPECT_EQ(dialog.State().nFinished.load(), 0);
    for (const QString& output : outputs) {
        EXPECT_FALSE(QFile::exists(output)) << output.toStdString();
        EXPECT_FALSE(QFile::exists(TemporaryOutputPath(output))) << output.toStdString();
    }
    // No live process found by LiveProcessesNaming for the encoded output folder may remain after
    // the end.
    EXPECT_TRUE(testsupport::LiveProcessesNaming(QFile::encodeName(TempPath(QStringLiteral("aus")))).empty());
}

TEST_F(EverydayCommandsTest, WhileOnlyTheStatisticIsOpenTheProgramEndsWithoutRefusal)
{
    const QString input = TempPath(QStringLiteral("kurz.mts"));
    ASSERT_TRUE(testmedia::MakeMedia(
        input, QStringLiteral("testsrc=size=32x24:rate=25:d=0.2"),
        {QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-f"), QStringLiteral("mpegts")}));
    WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    CKestrixDlg dialog;
    dialog.Create();
    dialog.State().bAutoClose = 1;
    QSignalSpy destroyed(&dialog, &CDialog::Destroyed);
    DropFiles(dialog, {input});
    ChooseProfile(dialog, QStringLiteral("Alle internen Profile"),
                  QStringLiteral("MPEG2 1920x1080 gute Qualität (15000 kBit pro Sekunde)"));
    // "Programmende" while the statistic waits for its user.
    QStringList shown;
    // The handler records every box. When the statistic is shown, it issues the exit command from
    // inside the open box and checks that the window is not destroyed yet. Returning the default
    // answer then closes the box.
    const platform::MessageBoxHandler previous =
        platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& box) {
            shown.append(box.text);
            if (box.caption == platform::LoadString(IDS_STATISTIC_CAPTION)) {
                dialog.ExecuteCommand(ID_APP_EXIT);
                EXPECT_EQ(destroyed.count(), 0); // the batch's end still comes to the window
            }
            return box.defaultAnswer;
        });
    dialog.ExecuteCommand(ID_AKTION_START);
    const bool ended = QTest::qWaitFor([&] { return destroyed.count() == 1; }, 60000);
    // The handler is restored before the ASSERT, because a failing ASSERT returns at once and
    // would leave a handler that refers to this test's locals.
    platform::SetMessageBoxHandler(previous);
    ASSERT_TRUE(ended);
    // One box only: the exit brought no refusal and no question.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("1 Datei(en) erfolgreich verarbeitet"))) << shown[0].toStdString();
}

TEST_F(EverydayCommandsTest, EveryMenuAndItemHasAnAccessKeyAndANameAndCtrlQEnds)
{
    CKestrixDlg dialog;
    dialog.Create();
    QStringList shortcuts;
    for (QAction* title : dialog.GetMenu()->actions()) {
        EXPECT_TRUE(title->text().contains(u'&')) << title->text().toStdString();
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        // Children of the accessible interface are looked up by the same position as the menu's
        // actions.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(accessible, nullptr);
        int index = 0;
        for (QAction* item : menu->actions()) {
            // index advances before the separator check, so separators keep their place in the
            // count and later items still match their accessible children.
            QAccessibleInterface* child = accessible->child(index++);
            if (item->isSeparator()) {
                continue;
            }
            EXPECT_TRUE(item->text().contains(u'&')) << item->text().toStdString();
            ASSERT_NE(child, nullptr);
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << item->text().toStdString();
            if (item->text().contains(u'\t')) {
                // The text after the tab is the shortcut shown in the menu; the order of the list
                // follows the menus and their items.
                shortcuts.append(item->text().section(u'\t', 1));
            }
        }
    }
    EXPECT_EQ(shortcuts, (QStringList{"Strg+O", "Entf", "Strg+Q", "F5"}));

    Activate(dialog);
    QSignalSpy destroyed(&dialog, &CDialog::Destroyed);
    // With nRunning set to 1 and no answer queued, Strg+Q asks its question and the window stays.
    dialog.State().nRunning = 1;
    QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(m_boxes.Texts(), QStringList{platform::LoadString(IDS_ASK_ABORT_AND_END)});
    EXPECT_EQ(destroyed.count(), 0);
    dialog.State().nRunning = 0;
    // With no batch running, Strg+Q ends the window without asking.
    QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(destroyed.count(), 1);
}

TEST_F(EverydayCommandsTest, ADoubleClickOpensTheOutputWindowOfAnEndedRunAgainWithItsText)
{
    const QString input = TempPath(QStringLiteral("ton.mts"));
    ASSERT_TRUE(
        testmedia::MakeMedia(input, QStringLiteral("sine=d=0.2"), {QStringLiteral("-f"), QStringLiteral("mpegts")}));
    WriteSetting(settings::kOutPath, TempPath(QStringLiteral("aus")));
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, {input});
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    const qsizetype boxes = m_boxes.Boxes().size();
    dialog.ExecuteCommand(ID_AKTION_START);
    // The run must end first, so that the double click below reaches a row whose run has ended.
    ASSERT_TRUE(WaitForBatchEnd(dialog, boxes));
    // It closed itself after its success.
    ASSERT_TRUE(QTest::qWaitFor([] { return OutputWindows().isEmpty(); }, 10000));

    DoubleClickRow(dialog, 0);
    const QList<CDlgOutput*> windows = OutputWindows();
    ASSERT_EQ(windows.size(), 1);
    // The reopened window is titled with the input path, and its text is the converter's kept
    // output.
    EXPECT_EQ(windows[0]->windowTitle(), input);
    CTextCtrl& text = windows[0]->GetTextCtrl();
    ASSERT_GT(text.GetLineCount(), 2);
    EXPECT_TRUE(text.GetLine(0).contains(input)) << text.GetLine(0).toStdString();
    QStringList lines;
    for (int line = 0; line < text.GetLineCount(); ++line) {
        lines.append(text.GetLine(line));
    }
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("Duration"))) << lines.join(u'\n').toStdString();
    // A window of no run closes at once.
    windows[0]->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return OutputWindows().isEmpty(); }, 10000));
    DoubleClickRow(dialog, 0);
    ASSERT_EQ(OutputWindows().size(), 1);
    OutputWindows()[0]->close();
    EXPECT_EQ(m_boxes.Boxes().size(), boxes + 1);

    // Once the list is cleared the text is gone: the same file listed again has not run yet.
    dialog.ExecuteCommand(ID_DATEI_NEU);
    DropFiles(dialog, {input});
    // Lets the dropped row settle before it is clicked.
    QTest::qWait(50);
    DoubleClickRow(dialog, 0);
    EXPECT_TRUE(OutputWindows().isEmpty());
    dialog.DestroyWindow();
}

TEST_F(EverydayCommandsTest, TheWindowTheColumnsAndTheAutoCloseBoxAreRemembered)
{
    // An older file with a key this program does not know.
    const QString ini = SettingsFilePath();
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // This section must survive the program writing its own settings to the same file.
        file.write("[Eigenes]\nUnbekannt=bleibt\n");
    }
    // Measured before the resize, so that after the restart the output area is checked to keep the
    // same distance to the status bar.
    int gap = 0; // between the output area and the status bar
    QSize size;
    {
        CKestrixDlg dialog;
        dialog.Create();
        gap = dialog.GetFreeClientRect().bottom() - dialog.GetDlgItem(IDC_OUTPUT_FRAME)->geometry().bottom();
        dialog.resize(dialog.width() + 150, dialog.height() + 120);
        size = dialog.size();
        QHeaderView* header = dialog.InputList()->horizontalHeader();
        // The output path column moves to visual position 1, and the input path column gets a
        // width of 333.
        header->moveSection(header->visualIndex(kColOutputPath), 1);
        header->resizeSection(kColInputPath, 333);
        QTest::mouseClick(dialog.GetDlgItem(IDC_CLOSE_OUTPUT), Qt::LeftButton);
        // The file is read only after DestroyWindow, so the window, columns and box state must be
        // on disk by then.
        dialog.DestroyWindow();
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[Fenster]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[Eigenes]\nUnbekannt=bleibt"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Path=/usr/bin/ffmpeg"))) << text.toStdString();

    CKestrixDlg dialog;
    dialog.Create();
    // A short wait before the header is read back.
    QTest::qWait(20);
    QHeaderView* header = dialog.InputList()->horizontalHeader();
    EXPECT_EQ(header->visualIndex(kColOutputPath), 1);
    EXPECT_EQ(header->sectionSize(kColInputPath), 333);
    // The box and bAutoClose must both match the state left by the click before the restart.
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_CLOSE_OUTPUT))->isChecked());
    EXPECT_EQ(dialog.State().bAutoClose.load(), 0);
    // The larger window, its output area still at the bottom.
    EXPECT_EQ(dialog.size(), size);
    EXPECT_EQ(dialog.GetFreeClientRect().bottom() - dialog.GetDlgItem(IDC_OUTPUT_FRAME)->geometry().bottom(), gap);
    dialog.DestroyWindow();
}

} // namespace
