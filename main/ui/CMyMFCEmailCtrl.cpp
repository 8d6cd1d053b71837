// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CMyMFCEmailCtrl.h"

#include "common/platform/StringTable.h"
#include "main/ui/BuildSettings.h"
#include "resources/MainStringIds.h"

CMyMFCEmailCtrl::CMyMFCEmailCtrl(QWidget* parent) : CMyMFCLinkCtrl(parent) {}

void CMyMFCEmailCtrl::PreSubclassWindow()
{
    const QString address = ui::SupportEmailAddress();
    // The address is the link's text and also fills the placeholder of the tooltip.
    setText(address);
    // A mailto link whose subject and body come from the string table.
    SetURL(QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + platform::LoadString(IDS_MAIL_SUBJECT) +
           QStringLiteral("&body=") + platform::LoadString(IDS_MAIL_BODY));
    SetTooltip(platform::LoadString(IDS_MAIL_TOOLTIP).arg(address));
    // Sized only after the text has been set, so the control fits the address.
    SizeToContent();
}
