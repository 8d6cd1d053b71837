// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CMyMFCLinkCtrl.h"

#include "common/ui/UrlOpener.h"

#include <QApplication>

CMyMFCLinkCtrl::CMyMFCLinkCtrl(QWidget* parent) : CMFCLinkCtrl(parent) {}

bool CMyMFCLinkCtrl::OnClicked()
{
    if (!isEnabled()) {
        return true;
    }
    if (IsDefaultClickProcess()) {
        ClearHover();
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString target = GetURL().isEmpty() ? text() : GetURL();
    // A failure is the desktop handler's to report; the button counts as used either way.
    ui::OpenUrl(QUrl(GetURLPrefix() + target, QUrl::TolerantMode));
    QApplication::restoreOverrideCursor();
    SetVisited(true);
    return true;
}
