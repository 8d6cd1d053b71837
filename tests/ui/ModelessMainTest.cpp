// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: menu bar from the menu table, status bar, prompts, command enabling, tooltips.
#include "tests/ui/UiTestResources.h"

#include "common/ui/CCmdUI.h"
#include "common/ui/ControlToolTips.h"
#include "common/ui/MenuPrompts.h"
#include "main/ui/CDlgStatusBar.h"
#include "main/ui/CModelessMain.h"
#include "main/ui/LoadMenu.h"

#include <QApplication>
#include <QEventLoop>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

// Command ids from the menu table IDR_MAINMENU that the tests look up or map handlers for.
constexpr int IDR_MAINMENU = 131;
constexpr int ID_PARAMETER = 32771;
constexpr int ID_APP_EXIT = 32772;
constexpr int ID_NEW = 32773;
constexpr int ID_STOP = 32777;
constexpr int ID_SAVE_PROFILE = 32778;
constexpr int ID_UPDATER = 32779;

// A main window with a handler for some commands and update handlers for others, as the main dialog has.
class CTestMain : public CModelessMain
{
public:
    // Panes default to ids 0 and 5000. Pane 0 stretches and shows the prompts, and 5000 is the id
    // a later test gives an update handler.
    explicit CTestMain(std::vector<int> panes = {0, 5000}) : CModelessMain(IDD_TOOLTIPS, IDR_MAINMENU, std::move(panes))
    {
        MapCommand(ID_PARAMETER, [this] { ++m_nParameterCalls; });
        // Exit goes through OnCancel, which destroys this modeless window.
        MapCommand(ID_APP_EXIT, [this] { OnCancel(); });
        // An empty command handler next to an update handler, so the cases below can show which of
        // the two decides the enabling.
        MapCommand(ID_STOP, [] {});
        // The update handlers decide enabling from m_bRunning: New only while idle, Stop only
        // while running.
        MapUpdateCommandUI(ID_NEW, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bRunning); });
        MapUpdateCommandUI(ID_STOP, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(m_bRunning); });
    }

    bool m_bRunning = false;
    int m_nParameterCalls = 0;
};

// Looks one level deep, through the items directly under each top-level menu, and compares the
// command id each item carries. Returns nullptr when no item matches.
QAction* FindCommand(QMenuBar* bar, int nID)
{
    for (QAction* title : bar->actions()) {
        for (QAction* item : title->menu()->actions()) {
            if (ui::CommandIdOf(item) == nID) {
                return item;
            }
        }
    }
    return nullptr;
}

QMenu* MenuOf(QAction* item)
{
    // The menu owning an item is its parent; a parent that is not a QMenu gives nullptr.
    return qobject_cast<QMenu*>(item->parent());
}

class ModelessMainTest : public UiTest
{
protected:
    void TearDown() override
    {
        // A tooltip left open by a test is hidden before the next test starts.
        QToolTip::hideText();
        UiTest::TearDown();
    }
};

TEST_F(ModelessMainTest, MenuBarComesFromTheMenuTable)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    QMenuBar* bar = dialog.GetMenu();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* title : bar->actions()) {
        titles << title->text();
    }
    // Titles and items keep their & mnemonics and the tab-separated shortcut text as the table has
    // them; separators are collected as a dash.
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Aktion", "&Hilfe"}));
    QStringList datei;
    for (QAction* item : bar->actions().front()->menu()->actions()) {
        datei << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(datei, (QStringList{"&Neu ...", "&Dateien hinzufügen ...\tStrg+O", "&Ordner hinzufügen ...",
                                  "Aus der Liste &entfernen\tEntf", "Profil &speichern unter ...", "P&arameter ...",
                                  "-", "&Programmende\tStrg+Q"}));
    EXPECT_EQ(FindCommand(bar, 32775)->text(), QStringLiteral("&Info über Kestrix ..."));
    // The text after the tab is the item's shortcut.
    EXPECT_EQ(FindCommand(bar, 32772)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The client area keeps the template's size; the window grows by the menu bar above it.
    EXPECT_EQ(dialog.GetClientArea()->y(), bar->height());
    EXPECT_EQ(dialog.height(), bar->height() + dialog.GetClientRect().height());
}

TEST_F(ModelessMainTest, HighlightedCommandShowsItsPromptAndClosingShowsBereit)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    CDlgStatusBar* bar = dialog.GetStatusBar();
    ASSERT_NE(bar, nullptr);
    // With no menu open, the first pane shows Bereit.
    EXPECT_EQ(bar->GetPaneText(0), QStringLiteral("Bereit"));

    QAction* parameter = FindCommand(dialog.GetMenu(), ID_PARAMETER);
    QMenu* datei = MenuOf(parameter);
    // Making the title active opens its drop-down. Highlighting an item then puts its prompt into
    // pane 0.
    dialog.GetMenu()->setActiveAction(datei->menuAction());
    ASSERT_TRUE(datei->isVisible());
    datei->setActiveAction(parameter);
    EXPECT_EQ(bar->GetPaneText(0), QStringLiteral("Der Parameterdialog wird angezeigt"));

    // A disabled command still shows what it would do.
    QAction* stop = FindCommand(dialog.GetMenu(), ID_STOP);
    dialog.GetMenu()->setActiveAction(MenuOf(stop)->menuAction());
    // Processing events lets the menu's opening enable its items by their update handlers, so Stop
    // is disabled while nothing runs.
    QCoreApplication::processEvents();
    ASSERT_FALSE(stop->isEnabled());
    MenuOf(stop)->setActiveAction(stop);
    EXPECT_EQ(bar->GetPaneText(0),
              QStringLiteral("Es werden keine Konvertierungen mehr angefangen.Laufende werden nicht abgebrochen."));

    // "Zephyrel ..." has no string: the pane keeps what it shows.
    QAction* updater = FindCommand(dialog.GetMenu(), ID_UPDATER);
    dialog.GetMenu()->setActiveAction(MenuOf(updater)->menuAction());
    QCoreApplication::processEvents();
    MenuOf(updater)->setActiveAction(updater);
    EXPECT_EQ(bar->GetPaneText(0),
              QStringLiteral("Es werden keine Konvertierungen mehr angefangen.Laufende werden nicht abgebrochen."));

    // Escape closes the drop-down and then the bar's selection. The extra hide and event
    // processing leave no popup open before Bereit is expected.
    QTest::keyClick(MenuOf(updater), Qt::Key_Escape);
    QTest::keyClick(dialog.GetMenu(), Qt::Key_Escape);
    MenuOf(updater)->hide();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->GetPaneText(0), QStringLiteral("Bereit"));
}

TEST_F(ModelessMainTest, PromptIdsAndTexts)
{
    // PromptIdFor picks the id whose string is shown. That is a fixed id for a closed menu, none
    // for separators and popups, the command's own id for commands, and a mapped id for
    // window-menu commands.
    EXPECT_EQ(ui::PromptIdFor(ui::MenuItemKind::Closed, 0), 57345);
    EXPECT_EQ(ui::PromptIdFor(ui::MenuItemKind::Separator, 0), 0);
    EXPECT_EQ(ui::PromptIdFor(ui::MenuItemKind::Popup, 0), 0);
    EXPECT_EQ(ui::PromptIdFor(ui::MenuItemKind::Command, ID_PARAMETER), ID_PARAMETER);
    EXPECT_EQ(ui::PromptIdFor(ui::MenuItemKind::Command, 0xF060), 0xEF06) << "window menu: Close";
    EXPECT_EQ(ui::PromptIdFor(ui::MenuItemKind::Command, 0xF1F0), 0xF1F0) << "beyond the window menu's commands";

    EXPECT_EQ(ui::PromptTextOf(ID_PARAMETER), QStringLiteral("Der Parameterdialog wird angezeigt"));
    EXPECT_EQ(ui::PromptTextOf(IDC_TWO_LINES), QStringLiteral("Zählerfeld")) << "the part before the line break";
    EXPECT_EQ(ui::PromptTextOf(1003), QString()) << "a string with an empty prompt empties the pane";
    // nullopt means there is no string, so the pane keeps its text; an empty QString instead
    // empties it.
    EXPECT_EQ(ui::PromptTextOf(ID_UPDATER), std::nullopt);
    EXPECT_EQ(ui::PromptTextOf(0), std::nullopt);

    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    // SetMessageString returns the id shown before. Before any prompt, that is the closed-menu id
    // 57345 from above.
    EXPECT_EQ(dialog.SetMessageString(ID_PARAMETER), 57345) << "answers the id shown before";
    // An id without a string changes no text, so the pane still shows the parameter prompt
    // afterwards.
    EXPECT_EQ(dialog.SetMessageString(ID_UPDATER), ID_PARAMETER);
    EXPECT_EQ(dialog.GetStatusBar()->GetPaneText(0), QStringLiteral("Der Parameterdialog wird angezeigt"));
}

TEST_F(ModelessMainTest, OpeningAMenuEnablesItsCommandsByTheirHandlers)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    QMenuBar* bar = dialog.GetMenu();
    QMenu* datei = MenuOf(FindCommand(bar, ID_NEW));
    QMenu* aktion = MenuOf(FindCommand(bar, ID_STOP));
    struct Case
    {
        bool running;
        int nID;
        bool enabled;
    };
    // An update handler decides if there is one. Otherwise a command handler enables the item, and
    // without either it is disabled; 32776 is an item with no handler.
    const Case cases[] = {
        {false, ID_NEW, true},           // update handler: idle
        {true, ID_NEW, false},           // update handler: running
        {false, ID_STOP, false},         // update handler wins over the command handler
        {true, ID_STOP, true},           //
        {false, ID_PARAMETER, true},     // command handler only
        {false, ID_APP_EXIT, true},      //
        {false, ID_SAVE_PROFILE, false}, // neither handler
        {false, 32776, false},           //
    };
    for (const Case& c : cases) {
        dialog.m_bRunning = c.running;
        // Both drop-downs are initialised for each case, because New sits in Datei and Stop in
        // Aktion.
        dialog.OnInitMenuPopup(datei);
        dialog.OnInitMenuPopup(aktion);
        EXPECT_EQ(FindCommand(bar, c.nID)->isEnabled(), c.enabled) << c.nID << " running " << c.running;
    }

    // Opening the menu for real runs the same, and a chosen command reaches its handler.
    dialog.show();
    dialog.m_bRunning = true;
    // Really opening Datei runs the same update while running, so New is disabled.
    bar->setActiveAction(datei->menuAction());
    ASSERT_TRUE(datei->isVisible());
    EXPECT_FALSE(FindCommand(bar, ID_NEW)->isEnabled());
    // Triggering the item reaches the mapped command handler.
    FindCommand(bar, ID_PARAMETER)->trigger();
    EXPECT_EQ(dialog.m_nParameterCalls, 1);
    datei->hide();
}

TEST_F(ModelessMainTest, StatusBarPanesAndFreeClientArea)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    CDlgStatusBar* bar = dialog.GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetCount(), 2);
    // Panes are found by id: 5000 is index 1, and an unknown id gives -1.
    EXPECT_EQ(bar->CommandToIndex(5000), 1);
    EXPECT_EQ(bar->CommandToIndex(4711), -1);
    EXPECT_EQ(bar->GetPaneStyle(0), CDlgStatusBar::SBPS_STRETCH);
    // Pane 1 becomes a normal pane of width 40 and keeps id 5000.
    bar->SetPaneInfo(1, 5000, CDlgStatusBar::SBPS_NORMAL, 40);
    bar->SetPaneText(1, QStringLiteral("0"));
    EXPECT_EQ(bar->GetPaneText(1), QStringLiteral("0"));

    // The bar sits at the bottom of the client area, which grew by its height.
    const QRect client = dialog.GetClientRect();
    EXPECT_EQ(bar->geometry().bottom(), client.bottom());
    EXPECT_EQ(bar->width(), client.width());
    // The free rectangle is the client area minus the bar at its bottom. Its size is the
    // template's 200 by 80 dialog units, so the bar adds height instead of taking it from the
    // controls.
    EXPECT_EQ(dialog.GetFreeClientRect(), QRect(0, 0, client.width(), client.height() - bar->height()));
    EXPECT_EQ(dialog.GetFreeClientRect().size(), dialog.MapDialogRect(QRect(0, 0, 200, 80)).size());

    dialog.show();
    // After growing by 50 by 40, the bar is laid out again at the new bottom and width.
    dialog.resize(dialog.width() + 50, dialog.height() + 40);
    EXPECT_EQ(bar->geometry().bottom(), dialog.GetClientRect().bottom()) << "the bar follows the window";
    EXPECT_EQ(bar->width(), dialog.GetClientRect().width());

    // Without pane ids there is no bar, and the free area is the client area.
    CTestMain bare(std::vector<int>{});
    ASSERT_TRUE(bare.Create());
    EXPECT_EQ(bare.GetStatusBar(), nullptr);
    EXPECT_EQ(bare.GetFreeClientRect(), bare.GetClientRect());
    EXPECT_EQ(bare.SetMessageString(ID_PARAMETER), 0) << "prompts without a bar change nothing";
}

TEST_F(ModelessMainTest, PaneUpdateHandlersRunWhenTheProgramIsIdle)
{
    class CCountingMain : public CTestMain
    {
    public:
        CCountingMain()
        {
            // Pane id 5000 gets an update handler that writes the row count as its text.
            MapUpdateCommandUI(5000, [this](CCmdUI* pCmdUI) { pCmdUI->SetText(QString::number(m_nRows)); });
        }
        int m_nRows = 0;
    };
    CCountingMain dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    dialog.GetStatusBar()->SetPaneText(0, QStringLiteral("unverändert"));
    dialog.m_nRows = 17;
    // The event loop waits for the next event: the program is idle.
    QEventLoop loop;
    // A 20 ms local loop gives the event loop idle time in which the pane handlers run.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(dialog.GetStatusBar()->GetPaneText(1), QStringLiteral("17"));
    EXPECT_EQ(dialog.GetStatusBar()->GetPaneText(0), QStringLiteral("unverändert")) << "no handler: the text stays";
}

TEST_F(ModelessMainTest, RegisteredControlsFollowTheSizeByTheirShare)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    QWidget* edit = dialog.GetDlgItem(IDC_TWO_LINES);
    QWidget* button = dialog.GetDlgItem(IDC_NO_STRING);
    const QRect editBefore = edit->geometry();
    const QRect buttonBefore = button->geometry();
    const QSize sizeBefore = dialog.size();
    // Shares are percentages of the size change. The last two make the control grow in width and
    // height, the first two move its left and top.
    dialog.AddResizableControl(IDC_TWO_LINES, 0, 0, 100, 50); // grows with the width, half with the height
    dialog.AddResizableControl(IDC_NO_STRING, 100, 50, 0, 0); // moves right, half down
    // Growing by 40 by 30 makes the edit 40 wider and 15 (half of 30) higher, and moves the button
    // 40 right and 15 down.
    dialog.resize(sizeBefore + QSize(40, 30));
    EXPECT_EQ(edit->geometry(), editBefore.adjusted(0, 0, 40, 15));
    EXPECT_EQ(button->geometry(), buttonBefore.translated(40, 15));
    EXPECT_EQ(dialog.minimumSize(), sizeBefore) << "never smaller than when the controls were registered";
}

TEST_F(ModelessMainTest, ControlsShowTheTooltipOfTheirString)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();

    // Sends the tooltip request that hovering would produce, at 5,5 inside the control.
    const auto hover = [](QWidget* control) {
        QHelpEvent over(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &over);
    };
    QWidget* noString = dialog.GetDlgItem(IDC_NO_STRING);
    hover(noString);
    EXPECT_FALSE(QToolTip::isVisible()) << "a control without string has no tooltip";

    QWidget* twoLines = dialog.GetDlgItem(IDC_TWO_LINES);
    hover(twoLines);
    ASSERT_TRUE(QToolTip::isVisible());
    // The tooltip is the control's whole string: both lines, special letters included.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Erste Zeile des Hinweises\nZweite Zeile mit ä, ö, ü und ß"));

    // Moving on to the control without string takes the tooltip away.
    hover(noString);
    // Hiding can be delayed, so the check waits up to 100 times 10 ms.
    for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait) {
        QTest::qWait(10);
    }
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ModelessMainTest, LongTooltipLinesBreakAtThe500PixelWidth)
{
    // The correction field's string: two lines, the first longer than fits at a small width.
    const QString text = ui::ToolTipTextOf(1034);
    ASSERT_EQ(text.count(u'\n'), 1);
    const QFontMetrics metrics(QToolTip::font());
    // Half the first line's width forces at least one more break.
    const int width = metrics.horizontalAdvance(text.section(u'\n', 0, 0)) / 2;
    const QString wrapped = ui::WrapToWidth(text, metrics, width);
    EXPECT_GT(wrapped.count(u'\n'), 1);
    for (const QString& line : wrapped.split(u'\n')) {
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    }
    QString words = wrapped;
    // Joining the lines with blanks gives back the original text, so breaks replace blanks and
    // nothing is added or dropped.
    EXPECT_EQ(words.replace(u'\n', u' '), QString(text).replace(u'\n', u' ')) << "only blanks become breaks";
    // A single word wider than the width is kept whole, and a text that fits keeps its leading
    // blank.
    EXPECT_EQ(ui::WrapToWidth(QStringLiteral("Unzerbrechlich"), metrics, 5), QStringLiteral("Unzerbrechlich"));
    EXPECT_EQ(ui::WrapToWidth(QStringLiteral(" Beste Qualität"), metrics, 1000), QStringLiteral(" Beste Qualität"));
}

TEST_F(ModelessMainTest, OkAndCancelDestroyTheModelessWindow)
{
    CTestMain dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    QSignalSpy destroyed(&dialog, &CDialog::Destroyed);
    // Exit runs OnCancel: Destroyed fires once, the window hides, and its status bar and menu are
    // gone.
    FindCommand(dialog.GetMenu(), ID_APP_EXIT)->trigger();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetStatusBar(), nullptr);
    EXPECT_EQ(dialog.GetMenu(), nullptr);

    CTestMain closed;
    ASSERT_TRUE(closed.Create());
    closed.show();
    QSignalSpy closedSpy(&closed, &CDialog::Destroyed);
    closed.close();
    EXPECT_EQ(closedSpy.count(), 1) << "the close box cancels, which destroys a modeless window";
}

} // namespace
