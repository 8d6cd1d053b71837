// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;

// What an update handler sees of one user-interface item of a command: it may enable or check the item
// and change its text. The base class drives a menu item; bars derive their own.
class CCmdUI
{
public:
    explicit CCmdUI(int nID, QAction* pAction = nullptr) : m_nID(nID), m_pAction(pAction) {}
    virtual ~CCmdUI() = default;

    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;

    int GetID() const { return m_nID; }

    virtual void Enable(bool bOn = true);
    virtual void SetCheck(int nCheck = 1); // 0 unchecked, 1 checked
    virtual void SetText(const QString& text);

    // True once a handler has called Enable.
    bool EnableChanged() const { return m_bEnableChanged; }

protected:
    void MarkEnableChanged() { m_bEnableChanged = true; }

private:
    int m_nID;
    QAction* m_pAction;
    bool m_bEnableChanged = false;
};
