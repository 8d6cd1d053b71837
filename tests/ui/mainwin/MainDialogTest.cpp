// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window itself: its controls, the question before it closes during a batch, Enter and Escape, the commands
// that follow the running flag, the converter check at start, the parameters and the calculator, and the layout when
// the window changes its size.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "common/platform/StringTable.h"
#include "common/ui/CCmdUI.h"
#include "main/engine/run/ConversionHost.h"
#include "main/input/CompareRows.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgKorrekturzeit.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/CKestrixDlg.h"
#include "main/ui/CNeuListCtrl.h"
#include "main/ui/CParameter.h"
#include "main/ui/LoadMenu.h"
#include "main/ui/WindowHost.h"
#include "resources/MainIds.h"
#include "tests/support/ScopedEnv.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <cstdlib>

using namespace mainwintest;

namespace {

class MainDialogTest : public MainWindowTest
{};

QAction* FindCommand(CKestrixDlg& dialog, int nID)
{
    for (QAction* title : dialog.GetMenu()->actions()) {
        for (QAction* item : title->menu()->actions()) {
            if (ui::CommandIdOf(item) == nID) {
                return item;
            }
        }
    }
    return nullptr;
}

// Opens the menu that holds the command, as the user does, so that its items are enabled by the window.
bool IsCommandEnabled(CKestrixDlg& dialog, int nID)
{
    QAction* item = FindCommand(dialog, nID);
    if (item == nullptr) {
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(item->parent());
    dialog.OnInitMenuPopup(menu);
    return item->isEnabled();
}

TEST_F(MainDialogTest, DuringABatchClosingAsksFirstAndEscapeNeverCloses)
{
    CKestrixDlg dialog;
    dialog.Create();
    QSignalSpy destroyed(&dialog, &CDialog::Destroyed);
    dialog.State().nRunning = 1;

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(m_boxes.Boxes().isEmpty());
    // Staying is the default answer.
    dialog.close();
    FindCommand(dialog, ID_APP_EXIT)->trigger();

    EXPECT_EQ(destroyed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    const QString question = platform::LoadString(IDS_ASK_ABORT_AND_END);
    EXPECT_EQ(m_boxes.Texts(), (QStringList{question, question}));
    for (const platform::MessageBoxRequest& box : m_boxes.Boxes()) {
        EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(box.defaultAnswer, platform::IDNO);
    }

    dialog.State().nRunning = 0;
    FindCommand(dialog, ID_APP_EXIT)->trigger();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MainDialogTest, TheCloseBoxClosesAnIdleWindowEscapeAndEnterNever)
{
    CKestrixDlg dialog;
    dialog.Create();
    QSignalSpy destroyed(&dialog, &CDialog::Destroyed);
    QApplication::setActiveWindow(&dialog);
    dialog.GetDlgItem(IDC_CORRECTION)->setFocus();
    QTest::keyClick(dialog.GetDlgItem(IDC_CORRECTION), Qt::Key_Return);
    QTest::keyClick(dialog.GetDlgItem(IDC_CORRECTION), Qt::Key_Enter, Qt::KeypadModifier);
    // Escape keeps the list: neither where the focus is nor on the window itself.
    QTest::keyClick(dialog.GetDlgItem(IDC_CORRECTION), Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(destroyed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_EQ(destroyed.count(), 1);
}

TEST_F(MainDialogTest, CommandsFollowTheRunningFlag)
{
    CKestrixDlg dialog;
    dialog.Create();
    EXPECT_TRUE(IsCommandEnabled(dialog, ID_DATEI_NEU));
    EXPECT_FALSE(IsCommandEnabled(dialog, ID_AKTION_BEENDEN));
    EXPECT_TRUE(IsCommandEnabled(dialog, ID_DATEI_PROFIL_SPEICHERN));
    dialog.State().nRunning = 1;
    EXPECT_FALSE(IsCommandEnabled(dialog, ID_DATEI_NEU));
    EXPECT_TRUE(IsCommandEnabled(dialog, ID_AKTION_BEENDEN));
    FindCommand(dialog, ID_AKTION_BEENDEN)->trigger();
    EXPECT_EQ(dialog.State().nStop.load(), 1);
    dialog.State().nRunning = 0;
}

TEST_F(MainDialogTest, StartValuesAndTheCheckBoxTakeTheFields)
{
    CKestrixDlg dialog;
    dialog.Create();
    auto* correction = qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_CORRECTION));
    auto* autoClose = qobject_cast<QCheckBox*>(dialog.GetDlgItem(IDC_CLOSE_OUTPUT));
    ASSERT_NE(correction, nullptr);
    ASSERT_NE(autoClose, nullptr);
    EXPECT_EQ(correction->text(), QStringLiteral("0"));
    EXPECT_EQ(correction->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(autoClose->isChecked());

    correction->setText(QStringLiteral("-3600"));
    QTest::mouseClick(autoClose, Qt::LeftButton);
    EXPECT_EQ(dialog.State().nCorrectionSeconds.load(), -3600);
    EXPECT_EQ(dialog.State().bAutoClose.load(), 0);

    // A text that is no whole number is reported and changes nothing.
    correction->setText(QStringLiteral("12a"));
    QTest::mouseClick(autoClose, Qt::LeftButton);
    EXPECT_EQ(m_boxes.Boxes().size(), 1);
    EXPECT_EQ(dialog.State().nCorrectionSeconds.load(), -3600);
    EXPECT_EQ(dialog.State().bAutoClose.load(), 0);
    dialog.DestroyWindow();
}

TEST_F(MainDialogTest, AMissingConverterIsReportedAtStartThenTheParametersOpen)
{
    // None on the PATH either: otherwise that one is taken.
    const ScopedEnv path("PATH", TempPath(QStringLiteral("leer")).toUtf8());
    for (const QString& path : {QString(), TempPath(QStringLiteral("gibtsnicht/ffmpeg")), m_dir.path()}) {
        WriteSetting(settings::kConverterPath, path);
        MessageBoxRecorder boxes;
        CKestrixDlg dialog;
        QStringList boxesBeforeSheet;
        int page = -1;
        const bool opened = AnswerNextModal(
            [&](QWidget* modal) {
                boxesBeforeSheet = boxes.Texts();
                auto* sheet = qobject_cast<CParameter*>(modal);
                ASSERT_NE(sheet, nullptr);
                page = sheet->GetActiveIndex();
                QTest::mouseClick(sheet->GetDlgItem(CPropertySheet::IDCANCEL), Qt::LeftButton);
            },
            [&] { dialog.Create(); });
        EXPECT_TRUE(opened) << path.toStdString();
        EXPECT_EQ(boxesBeforeSheet, QStringList{platform::LoadString(IDS_NO_CONVERTER)}) << path.toStdString();
        EXPECT_EQ(page, CParameter::kPageConverter);
        EXPECT_EQ(boxes.Texts().size(), 1);
        dialog.DestroyWindow();
    }
}

// The output name page and the correction calculator both lead to new names for the listed rows; while a batch
// runs the rows keep theirs until it has ended.
TEST_F(MainDialogTest, TheNamePageAndTheCalculatorComposeTheNamesAgain)
{
    WriteSetting(settings::kDateFormat, QStringLiteral("%Y.%m.%d_%H.%M.%S"));
    const QString input = TempPath(QStringLiteral("Ton.mts"));
    ASSERT_TRUE(MakeFile(input, 10));
    ASSERT_TRUE(SetModified(input, QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9))));
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, {input});
    // The first profile renames: the names stay in the input's folder with its extension.
    const auto outputName = [&] { return ColumnTexts(dialog, kColOutputPath).value(0); };
    ASSERT_EQ(outputName(), input);

    int page = -1;
    ASSERT_TRUE(AnswerNextModal(
        [&](QWidget* modal) {
            auto* sheet = qobject_cast<CParameter*>(modal);
            ASSERT_NE(sheet, nullptr);
            page = sheet->GetActiveIndex();
            QTest::mouseClick(sheet->OutputNamePage().GetDlgItem(IDC_NAME_DATE), Qt::LeftButton, Qt::NoModifier,
                              QPoint(4, 4));
            QTest::mouseClick(sheet->GetDlgItem(CPropertySheet::IDOK), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(dialog.GetDlgItem(IDC_OUTPUT_NAME), Qt::LeftButton); }));
    EXPECT_EQ(page, CParameter::kPageOutputName);
    EXPECT_EQ(outputName(), TempPath(QStringLiteral("2024.05.03_14.05.09_Ton.mts")));

    // The calculator: Cancel changes nothing, OK takes its result into the field and the names.
    auto* correction = qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_CORRECTION));
    const auto calculate = [&](const QString& typed, int button, const std::function<void()>& open) {
        return AnswerNextModal(
            [&](QWidget* modal) {
                auto* calculator = qobject_cast<CDlgKorrekturzeit*>(modal);
                ASSERT_NE(calculator, nullptr);
                qobject_cast<QLineEdit*>(calculator->GetDlgItem(IDC_CORRECTION_RESULT))->setText(typed);
                calculator->ExecuteCommand(button);
            },
            open);
    };
    const auto fromMenu = [&] { FindCommand(dialog, ID_AKTION_KORREKTURZEIT)->trigger(); };
    const auto fromButton = [&] { QTest::mouseClick(dialog.GetDlgItem(IDC_CALCULATE), Qt::LeftButton); };
    ASSERT_TRUE(calculate(QStringLiteral("7200"), platform::IDCANCEL, fromMenu));
    EXPECT_EQ(correction->text(), QStringLiteral("0"));
    EXPECT_EQ(outputName(), TempPath(QStringLiteral("2024.05.03_14.05.09_Ton.mts")));
    ASSERT_TRUE(calculate(QStringLiteral("3600"), platform::IDOK, fromButton));
    EXPECT_EQ(correction->text(), QStringLiteral("3600"));
    EXPECT_EQ(dialog.State().nCorrectionSeconds.load(), 3600);
    EXPECT_EQ(outputName(), TempPath(QStringLiteral("2024.05.03_15.05.09_Ton.mts")));

    dialog.State().nRunning = 1;
    ASSERT_TRUE(calculate(QStringLiteral("-3600"), platform::IDOK, fromMenu));
    EXPECT_EQ(correction->text(), QStringLiteral("-3600"));
    EXPECT_EQ(outputName(), TempPath(QStringLiteral("2024.05.03_15.05.09_Ton.mts")));
    dialog.State().nRunning = 0;
    static_cast<ConversionHost&>(dialog.Host()).BatchEnded();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return outputName() == TempPath(QStringLiteral("2024.05.03_13.05.09_Ton.mts")); }, 5000))
        << outputName().toStdString();
    dialog.DestroyWindow();
}

// The names screen readers and automation find: a control's own text, or the text of its label.
QStringList UnnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window) ||
            control->focusProxy() != nullptr) {
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        // A tab bar is read tab by tab, each by its text.
        const bool ownText =
            (button != nullptr && !button->text().remove(u'&').isEmpty()) || qobject_cast<QTabBar*>(control) != nullptr;
        // The views' own parts (the header, the scroll bars) are named by the view.
        const bool part = control->parentWidget() != nullptr &&
                          qobject_cast<QAbstractScrollArea*>(control->parentWidget()->parentWidget()) != nullptr;
        if (!ownText && !part && control->accessibleName().trimmed().isEmpty()) {
            unnamed.append(QString::fromLatin1(control->metaObject()->className()) + u' ' +
                           control->property("dlgCtrlId").toString());
        }
    }
    return unnamed;
}

TEST_F(MainDialogTest, EveryControlAUserCanReachHasAName)
{
    CKestrixDlg dialog;
    dialog.Create();
    EXPECT_EQ(UnnamedControls(&dialog).join(u'|').toStdString(), "");
    EXPECT_EQ(dialog.GetDlgItem(IDC_CORRECTION)->accessibleName(),
              QStringLiteral("Korrektur des Änderungsdatums in Sekunden"));
    EXPECT_EQ(dialog.GetDlgItem(IDC_PROFILE_GROUP)->accessibleName(), QStringLiteral("Profilgruppe"));
    for (const int page : {CParameter::kPageConverter, CParameter::kPageOutputName}) {
        CParameter sheet(&dialog, page);
        ASSERT_TRUE(AnswerNextModal(
            [&](QWidget* modal) {
                EXPECT_EQ(UnnamedControls(modal).join(u'|').toStdString(), "") << page;
                if (page == CParameter::kPageOutputName) {
                    // Fields inside a frame take the label beside them.
                    CDialog& names = sheet.OutputNamePage();
                    EXPECT_EQ(names.GetDlgItem(IDC_POST_STRING)->accessibleName(),
                              QStringLiteral("Zeichenkette, die an das Datum angehängt wird"));
                    EXPECT_EQ(names.GetDlgItem(IDC_FIXED_NAME)->accessibleName(), QStringLiteral("Dateiname"));
                }
                QTest::mouseClick(sheet.GetDlgItem(CPropertySheet::IDCANCEL), Qt::LeftButton);
            },
            [&] { sheet.DoModal(); }));
    }
    CDlgKorrekturzeit calculator(&dialog);
    ASSERT_TRUE(calculator.Create());
    EXPECT_EQ(UnnamedControls(&calculator).join(u'|').toStdString(), "");
    calculator.ExecuteCommand(platform::IDCANCEL);
    dialog.DestroyWindow();
}

TEST_F(MainDialogTest, TabKeysLeaveTheInputListAsTheyLeaveEveryControl)
{
    const QStringList inputs{TempPath(QStringLiteral("a.mts")), TempPath(QStringLiteral("b.mts"))};
    for (const QString& input : inputs) {
        ASSERT_TRUE(MakeFile(input, 10));
    }
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, inputs);
    QApplication::setActiveWindow(&dialog);
    CNeuListCtrl* list = dialog.InputList();
    const QModelIndex first = list->model()->index(0, kColStatus);

    // Where each key goes from the list: away from it, the Ctrl keys where the plain ones go.
    const auto from = [&](int key, Qt::KeyboardModifiers modifiers) {
        list->setFocus();
        list->setCurrentIndex(first);
        QTest::keyClick(list, static_cast<Qt::Key>(key), modifiers);
        EXPECT_EQ(list->currentIndex(), first) << key << ' ' << modifiers;
        return QApplication::focusWidget();
    };
    QWidget* next = from(Qt::Key_Tab, Qt::NoModifier);
    QWidget* previous = from(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_NE(next, list);
    EXPECT_NE(previous, list);
    EXPECT_NE(next, previous);
    EXPECT_EQ(from(Qt::Key_Tab, Qt::ControlModifier), next);
    EXPECT_EQ(from(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), previous);

    // And back: the neighbours lead to the list.
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), list);
    previous->setFocus();
    QTest::keyClick(previous, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list);
    dialog.DestroyWindow();
}

TEST_F(MainDialogTest, TheStatusColumnWidensToItsTexts)
{
    const QString input = TempPath(QStringLiteral("a.mts"));
    ASSERT_TRUE(MakeFile(input, 10));
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, {input});
    CNeuListCtrl* list = dialog.InputList();
    const int start = list->columnWidth(kColStatus);
    const QString failed = QStringLiteral("Fehler (Fehlercode = 8)");
    ASSERT_GT(list->TextColumnWidth(failed), start) << "the text must not fit the first width";

    dialog.Host().SetRowStatus(&dialog.Rows(), 0, failed);
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), QStringList{failed});
    EXPECT_EQ(list->columnWidth(kColStatus), list->TextColumnWidth(failed));
    // A shorter text later leaves the column as wide.
    dialog.Host().SetRowStatus(&dialog.Rows(), 0, QStringLiteral(" 50 %"));
    EXPECT_EQ(list->columnWidth(kColStatus), list->TextColumnWidth(failed));
    dialog.DestroyWindow();
}

// The converter's version window, asked for on the parameters sheet, stands in front of the modal sheet: it
// takes the keys (Escape closes it), and the sheet is usable again afterwards.
TEST_F(MainDialogTest, TheVersionWindowOpensInFrontOfTheParametersSheet)
{
    CKestrixDlg dialog;
    dialog.Create();
    QPointer<CDlgOutput> version;
    bool versionInFront = false;
    bool closedByKey = false;
    bool sheetInFrontAfter = false;
    ASSERT_TRUE(AnswerNextModal(
        [&](QWidget* modal) {
            auto* sheet = qobject_cast<CParameter*>(modal);
            ASSERT_NE(sheet, nullptr);
            ASSERT_TRUE(sheet->SetActivePage(CParameter::kPageConverter));
            QTest::mouseClick(sheet->ConverterPage().GetDlgItem(IDC_VERSION_QUERY), Qt::LeftButton);
            const auto findVersion = [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (auto* output = qobject_cast<CDlgOutput*>(window); output != nullptr && output->isVisible()) {
                        version = output;
                    }
                }
                if (version.isNull()) {
                    return false;
                }
                const CTextCtrl& text = version->GetTextCtrl();
                for (int line = 0; line < text.GetLineCount(); ++line) {
                    if (text.GetLine(line).startsWith(QStringLiteral("ffmpeg version"))) {
                        return true;
                    }
                }
                return false;
            };
            EXPECT_TRUE(QTest::qWaitFor(findVersion, 10000));
            if (!version.isNull()) {
                versionInFront = QApplication::activeModalWidget() == version.data();
                // Through the window system, where a window behind a modal one gets no keys.
                QTest::keyClick(version->windowHandle(), Qt::Key_Escape);
                closedByKey = QTest::qWaitFor([&] { return version.isNull() || !version->isVisible(); }, 5000);
            }
            sheetInFrontAfter = QApplication::activeModalWidget() == sheet;
            QTest::mouseClick(sheet->GetDlgItem(CPropertySheet::IDCANCEL), Qt::LeftButton);
        },
        [&] { dialog.ExecuteCommand(ID_DATEI_PARAMETER); }));
    EXPECT_TRUE(versionInFront);
    EXPECT_TRUE(closedByKey);
    EXPECT_TRUE(sheetInFrontAfter);
    dialog.DestroyWindow();
}

TEST_F(MainDialogTest, TheOutputAreaStaysAtTheBottomAndTheListTakesTheRest)
{
    CKestrixDlg dialog;
    dialog.Create();
    QApplication::processEvents();
    const QSize start = dialog.size();
    QWidget* output = dialog.GetDlgItem(IDC_OUTPUT_FRAME);
    QWidget* start1 = dialog.GetDlgItem(IDC_START);
    QWidget* input = dialog.GetDlgItem(IDC_INPUT_FRAME);
    QWidget* list = dialog.InputList();
    const QRect output0 = output->geometry();
    const QRect button0 = start1->geometry();
    const QRect input0 = input->geometry();
    const QRect list0 = list->geometry();
    // The input frame ends 12 pixels before the right edge and 10 pixels above the output frame.
    EXPECT_EQ(input0.right() + 1, dialog.GetClientRect().width() - 12);
    EXPECT_EQ(input0.bottom() + 1, output0.top() - 10);
    EXPECT_EQ(list0, input0.adjusted(8, 18, -8, -8));

    dialog.resize(start + QSize(0, 100));
    EXPECT_EQ(output->geometry(), output0.translated(0, 100));
    EXPECT_EQ(start1->geometry(), button0.translated(0, 100));
    EXPECT_EQ(list->geometry(), list0.adjusted(0, 0, 0, 100));

    dialog.resize(start + QSize(150, 100));
    EXPECT_EQ(output->geometry(), output0.translated(0, 100));
    EXPECT_EQ(start1->geometry(), button0.translated(0, 100));
    EXPECT_EQ(input->geometry(), input0.adjusted(0, 0, 150, 100));
    EXPECT_EQ(list->geometry(), list0.adjusted(0, 0, 150, 100));

    dialog.resize(start);
    EXPECT_EQ(output->geometry(), output0);
    EXPECT_EQ(list->geometry(), list0);

    // Never smaller than 928 x 546 pixels, frame included (the offscreen desktop draws no frame).
    dialog.resize(400, 300);
    EXPECT_GE(dialog.frameGeometry().width(), 928);
    EXPECT_GE(dialog.frameGeometry().height(), 546);
    dialog.DestroyWindow();
}

// With fresh settings the window opens in the middle of the screen under every installed style, also where
// the panels' place grew for the style's taller fields.
TEST_F(MainDialogTest, AFreshWindowOpensInTheMiddleOfTheScreenUnderEveryStyle)
{
    const QString oldStyle = QApplication::style()->name();
    for (const QString& style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        WriteSetting(settings::kWindowGeometry, QString());
        CKestrixDlg dialog;
        dialog.Create();
        QApplication::processEvents();
        // The window is placed before the desktop adds its frame, so the frame may stand off by half of its
        // own thickness.
        const QRect frame = dialog.frameGeometry();
        const QPoint offset = frame.center() - dialog.screen()->availableGeometry().center();
        const QSize thickness = (frame.size() - dialog.size()) / 2;
        EXPECT_LE(std::abs(offset.x()), thickness.width()) << style.toStdString() << ": " << offset.x();
        EXPECT_LE(std::abs(offset.y()), thickness.height()) << style.toStdString() << ": " << offset.y();
        dialog.DestroyWindow();
    }
    QApplication::setStyle(oldStyle);
}

} // namespace
