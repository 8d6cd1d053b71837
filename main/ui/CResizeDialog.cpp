// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CResizeDialog.h"

CResizeDialog::CResizeDialog(int nIDTemplate, QWidget* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

void CResizeDialog::AddResizableControl(int nID, int nMoveX, int nMoveY, int nSizeX, int nSizeY)
{
    // An id with no control is ignored and is never registered.
    QWidget* control = GetDlgItem(nID);
    if (control == nullptr) {
        return;
    }
    // The first registration fixes the baseline client size that OnSize measures against, and
    // makes the window's current size its minimum.
    if (m_controls.empty()) {
        m_sizeInitialClient = GetClientRect().size();
        setMinimumSize(size());
    }
    // The starting geometry is kept, and every resize computes from it rather than from the last
    // layout, so rounding never piles up.
    m_controls.push_back(Entry{control, control->geometry(), nMoveX, nMoveY, nSizeX, nSizeY});
}

void CResizeDialog::OnSize(int cx, int cy)
{
    CDialog::OnSize(cx, cy);
    // A minimized window's client size would shrink every control, so it is skipped; with nothing
    // registered, nothing is moved.
    if (m_controls.empty() || isMinimized()) {
        return;
    }
    const int dx = cx - m_sizeInitialClient.width();
    const int dy = cy - m_sizeInitialClient.height();
    for (const Entry& entry : m_controls) {
        // The QPointer turns null once its control is destroyed; such entries are passed over.
        if (entry.pControl == nullptr) {
            continue;
        }
        QRect rect = entry.rcInitial;
        // Integer shares truncate toward zero: for example dx = 200 at 50 moves the control by 100
        // pixels, and dx = -3 at 50 moves it by -1.
        rect.translate(dx * entry.nMoveX / 100, dy * entry.nMoveY / 100);
        rect.setSize(QSize(rect.width() + dx * entry.nSizeX / 100, rect.height() + dy * entry.nSizeY / 100));
        entry.pControl->setGeometry(rect);
    }
}
