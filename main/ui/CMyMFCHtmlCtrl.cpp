// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CMyMFCHtmlCtrl.h"

#include "common/platform/StringTable.h"
#include "main/ui/BuildSettings.h"
#include "resources/MainStringIds.h"

CMyMFCHtmlCtrl::CMyMFCHtmlCtrl(QWidget* parent) : CMyMFCLinkCtrl(parent) {}

void CMyMFCHtmlCtrl::PreSubclassWindow()
{
    const QString address = ui::WebPageAddress();
    setText(address);
    // The same address serves as both the shown text and the link's target.
    SetURL(address);
    SetTooltip(platform::LoadString(IDS_WEB_TOOLTIP));
    // Sized after the text has been set, so the control fits the address.
    SizeToContent();
}
