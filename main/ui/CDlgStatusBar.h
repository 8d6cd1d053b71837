// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStatusBar>

#include <span>
#include <vector>

class CDialog;
class QLabel;

// The status bar of a dialog: a row of panes, each named by an id. A stretching pane takes the room the
// fixed ones leave. When the program is idle, panes whose id has an update handler in the owning dialog
// take what the handler sets; the others keep their text.
class CDlgStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    enum PaneStyle { SBPS_NORMAL = 0, SBPS_STRETCH = 1 };

    CDlgStatusBar(CDialog* pOwner, QWidget* parent);

    // One pane per id, in order; a pane's first text is the string with its id (empty for id 0). False
    // for an empty list.
    bool SetIndicators(std::span<const int> ids);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int GetItemID(int nIndex) const;
    int CommandToIndex(int nID) const; // -1 when no pane has that id
    void SetPaneText(int nIndex, const QString& text);
    QString GetPaneText(int nIndex) const;
    // Style and width in pixels; a stretching pane ignores the width.
    void SetPaneInfo(int nIndex, int nID, int nStyle, int cxWidth);
    int GetPaneStyle(int nIndex) const;

    // Runs the owning dialog's update handlers of the panes, when the bar is visible.
    void OnIdleUpdateCmdUI();

private:
    struct Pane
    {
        int nID;
        int nStyle;
        QLabel* pLabel;
    };

    void PlacePane(int nIndex);

    QPointer<CDialog> m_pOwner;
    std::vector<Pane> m_panes;
};
