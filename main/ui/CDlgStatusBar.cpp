// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CDlgStatusBar.h"

#include "common/platform/StringTable.h"
#include "common/ui/CCmdUI.h"
#include "common/ui/CDialog.h"

#include <QAbstractEventDispatcher>
#include <QLabel>

namespace {

// What an update handler does to a status pane: text and enabled state (a disabled pane shows no text).
class CStatusCmdUI : public CCmdUI
{
public:
    CStatusCmdUI(int nID, QLabel* pLabel) : CCmdUI(nID), m_pLabel(pLabel) {}

    void Enable(bool bOn) override
    {
        // Enabling also shows the label, and disabling clears its text, so a pane that is enabled
        // again stays empty until its handler sets new text.
        m_pLabel->setEnabled(bOn);
        m_pLabel->setVisible(true);
        if (!bOn) {
            m_pLabel->clear();
        }
        MarkEnableChanged();
    }
    // Panes have no check state, so a handler's SetCheck has no effect on them.
    void SetCheck(int) override {}
    void SetText(const QString& text) override { m_pLabel->setText(text); }

private:
    QLabel* m_pLabel;
};

} // namespace

// Without an event dispatcher at construction, no idle updates are connected and the panes keep
// whatever text they are given.
CDlgStatusBar::CDlgStatusBar(CDialog* pOwner, QWidget* parent) : QStatusBar(parent), m_pOwner(pOwner)
{
    // The program is idle whenever the event loop is about to wait.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CDlgStatusBar::OnIdleUpdateCmdUI);
    }
}

bool CDlgStatusBar::SetIndicators(std::span<const int> ids)
{
    // Old labels are taken out of the bar before they are deleted, so the bar holds no pointer to
    // a deleted label.
    for (const Pane& pane : m_panes) {
        removeWidget(pane.pLabel);
        delete pane.pLabel;
    }
    m_panes.clear();
    // With ids {0, ID_STATUS_COUNT}, pane 0 starts empty and pane 1 starts with the count id's
    // string.
    for (const int nID : ids) {
        auto* label = new QLabel(nID == 0 ? QString() : platform::LoadString(nID), this);
        label->setTextFormat(Qt::PlainText);
        m_panes.push_back(Pane{nID, SBPS_NORMAL, label});
        addWidget(label);
    }
    return !m_panes.empty();
}

int CDlgStatusBar::GetItemID(int nIndex) const
{
    // An index out of range gives 0, the same id as an unnamed pane.
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nID : 0;
}

int CDlgStatusBar::CommandToIndex(int nID) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[i].nID == nID) {
            return i;
        }
    }
    return -1;
}

void CDlgStatusBar::SetPaneText(int nIndex, const QString& text)
{
    if (nIndex >= 0 && nIndex < GetCount()) {
        m_panes[nIndex].pLabel->setText(text);
    }
}

QString CDlgStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].pLabel->text() : QString();
}

void CDlgStatusBar::SetPaneInfo(int nIndex, int nID, int nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount()) {
        return;
    }
    Pane& pane = m_panes[nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    // Stretching undoes any fixed width set by an earlier call.
    if ((nStyle & SBPS_STRETCH) != 0) {
        pane.pLabel->setMinimumWidth(0);
        pane.pLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        pane.pLabel->setFixedWidth(cxWidth);
    }
    PlacePane(nIndex);
}

int CDlgStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nStyle : SBPS_NORMAL;
}

void CDlgStatusBar::PlacePane(int nIndex)
{
    const Pane& pane = m_panes[nIndex];
    removeWidget(pane.pLabel);
    // The stretch factor is only taken when a widget is inserted, so the label is removed and
    // inserted again at the same index; removeWidget hides it, hence the show.
    insertWidget(nIndex, pane.pLabel, (pane.nStyle & SBPS_STRETCH) != 0 ? 1 : 0);
    pane.pLabel->show();
}

void CDlgStatusBar::OnIdleUpdateCmdUI()
{
    // The owner is a guarded pointer, so idle signals after the owning dialog is gone do nothing.
    if (!isVisible() || m_pOwner == nullptr) {
        return;
    }
    for (const Pane& pane : m_panes) {
        // Id 0 panes, such as the message pane, are skipped and keep the text set through
        // SetPaneText.
        if (pane.nID != 0) {
            CStatusCmdUI state(pane.nID, pane.pLabel);
            m_pOwner->DoUpdateCommandUI(&state);
        }
    }
}
