// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/ui/CResizeDialog.h"

#include <QIcon>

#include <vector>

class CDlgStatusBar;
class QAction;
class QMenu;

// A modeless dialog with the parts of a main window: a menu bar from a menu table, a status bar with
// panes, the prompt of the highlighted menu command in the first pane ("Bereit" otherwise), menu commands
// enabled by the dialog's handlers, and tooltips of its controls from the string table.
//
// Where the desktop offers no counterpart, nothing is done: the window menu belongs to the window manager
// (its commands have no prompts here), and a minimised window is drawn by the desktop from the window icon.
class CModelessMain : public CResizeDialog
{
    Q_OBJECT

public:
    CModelessMain(int nIDTemplate, int nIDMenu, std::vector<int> statusPaneIds, QWidget* pParentWnd = nullptr);
    ~CModelessMain() override;

    void SetIcon(const QIcon& icon) { m_hIcon = icon; }

    // nullptr when the dialog has no status bar.
    CDlgStatusBar* GetStatusBar() const { return m_pStatusBar; }

    virtual bool CreateStatusBar();
    virtual void DestroyStatusBar();
    virtual bool CreateMenuBar();
    virtual void DestroyMenuBar();
    // The client area without the visible bars.
    virtual QRect GetFreeClientRect() const;

    // Shows the prompt of nID in the first pane: the part of its string before the first line break. Id 0
    // or an id without string leave the pane as it is. Returns the id shown before.
    int SetMessageString(int nID);

    // A menu item was highlighted (or the menu closed): remembers its prompt and shows it.
    void OnMenuSelect(const QAction* pAction);
    void OnMenuClosed();
    // Enables and checks the items of a menu that opens through the dialog's handlers.
    void OnInitMenuPopup(QMenu* pMenu);

protected:
    bool OnInitDialog() override;
    void OnOK() override;     // takes the values; if that succeeds, destroys the window
    void OnCancel() override; // destroys the window
    void OnSize(int cx, int cy) override;
    void OnDestroy() override;

    void RepositionBars();
    // Puts the window in the middle of its screen's free area; again after it has grown.
    void CentreOnScreen();

private:
    void OnEnterIdle();
    void ConnectMenu(QMenu* pMenu);
    void CheckMenuClosed();

    QIcon m_hIcon;
    std::vector<int> m_nStatusPaneIds;
    int m_nIDMenu;
    CDlgStatusBar* m_pStatusBar = nullptr;
    int m_nIDTracking = 0;    // the prompt to show next
    int m_nIDLastMessage = 0; // the prompt shown now
};
