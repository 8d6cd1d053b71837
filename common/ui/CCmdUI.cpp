// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CCmdUI.h"

#include <QAction>

void CCmdUI::Enable(bool bOn)
{
    if (m_pAction != nullptr) {
        m_pAction->setEnabled(bOn);
    }
    // The change is marked even without an action, so EnableChanged reports the handler's call for
    // any item.
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pAction != nullptr) {
        // The action is made checkable first, because a QAction that is not checkable ignores
        // setChecked. Any nonzero nCheck checks it.
        m_pAction->setCheckable(true);
        m_pAction->setChecked(nCheck != 0);
    }
}

void CCmdUI::SetText(const QString& text)
{
    if (m_pAction != nullptr) {
        m_pAction->setText(text);
    }
}
