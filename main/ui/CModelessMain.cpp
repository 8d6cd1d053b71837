// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CModelessMain.h"

#include "common/ui/CCmdUI.h"
#include "common/ui/MenuPrompts.h"
#include "main/ui/CDlgStatusBar.h"
#include "main/ui/LoadMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

CModelessMain::CModelessMain(int nIDTemplate, int nIDMenu, std::vector<int> statusPaneIds, QWidget* pParentWnd)
    : CResizeDialog(nIDTemplate, pParentWnd), m_nStatusPaneIds(std::move(statusPaneIds)), m_nIDMenu(nIDMenu)
{}

CModelessMain::~CModelessMain() = default;

// The bars are made only after the base dialog has built the template's controls, because the
// moves and the growth below are measured against those controls' places.
bool CModelessMain::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    CreateMenuBar();
    CreateStatusBar();
    EnableToolTips(true);

    // Controls keep their place relative to the free area, and the window grows by what the bars take,
    // so that the template's controls keep their room.
    const QRect client = GetClientRect();
    const QRect free = GetFreeClientRect();
    // The base version of GetFreeClientRect only trims the bottom, so the offset stays null unless
    // a derived class starts the free area lower or further right.
    const QPoint offset = free.topLeft() - client.topLeft();
    if (!offset.isNull()) {
        // Only direct children are moved, which carries their own children along, and the status
        // bar is skipped because RepositionBars places it.
        for (QWidget* child : GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != m_pStatusBar) {
                child->move(child->pos() + offset);
            }
        }
    }
    // The client grows by what the bars take: a 400x300 client with a 22-pixel status bar has a
    // 400x278 free area, so it becomes 400x322.
    ResizeClient(client.size() + (client.size() - free.size()));
    // Runs after the resize so that the status bar sits at the new bottom edge.
    RepositionBars();

    if (!m_hIcon.isNull()) {
        setWindowIcon(m_hIcon);
    }
    // Centred last, so the frame that has already grown is the one placed in the middle.
    CentreOnScreen();
    return true;
}

void CModelessMain::CentreOnScreen()
{
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool CModelessMain::CreateStatusBar()
{
    // With no pane ids the call returns before touching anything, so an existing status bar stays.
    if (m_nStatusPaneIds.empty()) {
        return false;
    }
    // The old bar goes first, so a failing SetIndicators leaves the dialog with no status bar at
    // all.
    DestroyStatusBar();
    m_pStatusBar = new CDlgStatusBar(this, GetClientArea());
    if (!m_pStatusBar->SetIndicators(m_nStatusPaneIds)) {
        delete m_pStatusBar;
        m_pStatusBar = nullptr;
        return false;
    }
    // The size grip is shown only when the template marks the dialog as resizable.
    m_pStatusBar->setSizeGripEnabled((GetTemplate()->style & ui::kDlgResizable) != 0);
    // Pane 0 stretches and takes whatever width the other panes leave.
    m_pStatusBar->SetPaneInfo(0, m_pStatusBar->GetItemID(0), CDlgStatusBar::SBPS_STRETCH, 0);
    m_pStatusBar->show();
    SetMessageString(ui::kIdleMessageId);
    RepositionBars();
    return true;
}

void CModelessMain::DestroyStatusBar()
{
    delete m_pStatusBar;
    m_pStatusBar = nullptr;
    RepositionBars();
}

bool CModelessMain::CreateMenuBar()
{
    // Removed first, so a failed load leaves no menu bar instead of the previous one.
    DestroyMenuBar();
    if (m_nIDMenu == 0) {
        return false;
    }
    QMenuBar* bar = ui::LoadMenu(m_nIDMenu, this);
    if (bar == nullptr) {
        return false;
    }
    // Top-level titles get only the hover prompt, and their pop-ups are wired recursively by
    // ConnectMenu.
    for (QAction* title : bar->actions()) {
        connect(title, &QAction::hovered, this, [this, title] { OnMenuSelect(title); });
        if (QMenu* popup = title->menu()) {
            ConnectMenu(popup);
        }
    }
    SetMenu(bar);
    return true;
}

void CModelessMain::ConnectMenu(QMenu* pMenu)
{
    // Items are updated each time, just before their menu opens.
    connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { OnInitMenuPopup(pMenu); });
    // The menu has closed once no pop-up is open any more, not while the mouse moves to the next one.
    connect(pMenu, &QMenu::aboutToHide, this, [this, pMenu] {
        // A closed menu's items pass their shortcuts on whatever state the menu last showed; the handlers
        // refuse what does not fit the moment.
        for (QAction* item : pMenu->actions()) {
            if (ui::CommandIdOf(item) != 0) {
                item->setEnabled(true);
            }
        }
        QTimer::singleShot(0, this, &CModelessMain::CheckMenuClosed);
    });
    for (QAction* item : pMenu->actions()) {
        connect(item, &QAction::hovered, this, [this, item] { OnMenuSelect(item); });
        if (QMenu* popup = item->menu()) {
            ConnectMenu(popup);
        } else if (const int nID = ui::CommandIdOf(item); nID != 0) {
            // The id is captured when the connection is made, and triggering the item runs
            // ExecuteCommand with it.
            connect(item, &QAction::triggered, this, [this, nID] { ExecuteCommand(nID); });
        }
    }
}

void CModelessMain::DestroyMenuBar()
{
    SetMenu(nullptr);
}

QRect CModelessMain::GetFreeClientRect() const
{
    QRect free = GetClientRect();
    // Only a status bar that is visible within the client area is subtracted, so a hidden one
    // leaves the whole client free.
    if (m_pStatusBar != nullptr && m_pStatusBar->isVisibleTo(GetClientArea())) {
        free.setBottom(free.bottom() - m_pStatusBar->sizeHint().height());
    }
    return free;
}

void CModelessMain::RepositionBars()
{
    if (m_pStatusBar == nullptr) {
        return;
    }
    const QRect client = GetClientRect();
    const int height = m_pStatusBar->sizeHint().height();
    // QRect's bottom is the last row inside it: with a client bottom of 299 and a height of 22,
    // the bar starts at 278 and covers rows 278 to 299.
    m_pStatusBar->setGeometry(client.left(), client.bottom() + 1 - height, client.width(), height);
    // Raised so that controls moved into its strip cannot cover it.
    m_pStatusBar->raise();
}

int CModelessMain::SetMessageString(int nID)
{
    const int previous = m_nIDLastMessage;
    if (m_pStatusBar != nullptr) {
        if (const std::optional<QString> prompt = ui::PromptTextOf(nID)) {
            m_pStatusBar->SetPaneText(0, *prompt);
        }
    }
    // Recorded even when there is no bar or no string, so OnEnterIdle does not ask for the same id
    // again.
    m_nIDLastMessage = nID;
    m_nIDTracking = nID;
    return previous;
}

void CModelessMain::OnMenuSelect(const QAction* pAction)
{
    ui::MenuItemKind kind = ui::MenuItemKind::Command;
    // Separators are tested before pop-ups, and anything else counts as a command.
    if (pAction->isSeparator()) {
        kind = ui::MenuItemKind::Separator;
    } else if (pAction->menu() != nullptr) {
        kind = ui::MenuItemKind::Popup;
    }
    m_nIDTracking = ui::PromptIdFor(kind, ui::CommandIdOf(pAction));
    OnEnterIdle();
}

void CModelessMain::OnMenuClosed()
{
    m_nIDTracking = ui::PromptIdFor(ui::MenuItemKind::Closed, 0);
    SetMessageString(m_nIDTracking);
}

void CModelessMain::CheckMenuClosed()
{
    // While the mouse moves between menus the next pop-up is already active, so only a truly
    // closed menu resets the prompt.
    if (QApplication::activePopupWidget() == nullptr) {
        OnMenuClosed();
    }
}

void CModelessMain::OnEnterIdle()
{
    // The pane is rewritten only when the highlighted prompt differs from the one shown.
    if (m_nIDTracking != m_nIDLastMessage) {
        SetMessageString(m_nIDTracking);
    }
}

void CModelessMain::OnInitMenuPopup(QMenu* pMenu)
{
    for (QAction* item : pMenu->actions()) {
        if (item->isSeparator()) {
            continue;
        }
        if (QMenu* popup = item->menu()) {
            // A pop-up item follows the first command of its menu, if that command has an update handler.
            const QList<QAction*> inner = popup->actions();
            // An empty pop-up, or one whose first item has no command id, leaves the pop-up item's
            // state unchanged.
            const int nFirst = inner.isEmpty() ? 0 : ui::CommandIdOf(inner.front());
            if (nFirst != 0) {
                CCmdUI state(nFirst, item);
                DoUpdateCommandUI(&state);
            }
            continue;
        }
        const int nID = ui::CommandIdOf(item);
        CCmdUI state(nID, item);
        DoUpdateCommandUI(&state);
        // When no update handler set the enabled state, an item is enabled exactly when the dialog
        // handles its id; ids from kFirstSystemCommand up keep their state.
        if (!state.EnableChanged() && nID < ui::kFirstSystemCommand) {
            item->setEnabled(HasCommandHandler(nID));
        }
    }
}

void CModelessMain::OnOK()
{
    // If taking the values fails, the window stays open.
    if (UpdateData(true)) {
        DestroyWindow();
    }
}

void CModelessMain::OnCancel()
{
    DestroyWindow();
}

void CModelessMain::OnSize(int cx, int cy)
{
    CResizeDialog::OnSize(cx, cy);
    // The bars follow only after the base has handled the new size.
    RepositionBars();
}

void CModelessMain::OnDestroy()
{
    if (m_pStatusBar != nullptr) {
        m_pStatusBar->hide();
        // Hidden at once but deleted later, and the pointer is cleared so that RepositionBars and
        // GetFreeClientRect ignore it from now on.
        m_pStatusBar->deleteLater();
        m_pStatusBar = nullptr;
    }
    DestroyMenuBar();
    CResizeDialog::OnDestroy();
}
