// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CParameter.h"

#include "common/platform/StringTable.h"
#include "main/engine/run/ConversionHost.h"
#include "resources/MainIds.h"

#include <QPushButton>

// The order of AddPage gives the tab indices that kPageConverter (0), kPageOutputName (1) and
// kPageExecution (2) name for nStartPage.
CParameter::CParameter(QWidget* pParentWnd, int nStartPage, ConversionHost* pHost)
    : CPropertySheet(platform::LoadString(IDS_PARAMETER_CAPTION), pParentWnd, nStartPage)
{
    AddPage(&m_pageFFMPEG);
    AddPage(&m_pageDateiname);
    AddPage(&m_pageAusfuehrung);
    // The flag is set once the output name page applies and is never cleared while the sheet is
    // open, so an Apply followed by Cancel still reports 1.
    connect(&m_pageDateiname, &CPageDateiname::NamesApplied, this, [this] { m_bNamesChanged = 1; });
    // The host is captured as a pointer, so it must outlive any query started from the page;
    // without a host no starter is set.
    if (pHost != nullptr) {
        m_pageFFMPEG.SetVersionRunStarter([pHost](const QString& path) { StartVersionRun(*pHost, path); });
    }
}

// The pages are members: they leave the window before the sheet's own clean-up.
CParameter::~CParameter() = default;

void CParameter::SetVersionRunStarter(VersionRunStarter starter)
{
    m_pageFFMPEG.SetVersionRunStarter(std::move(starter));
}

bool CParameter::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    // The help button is both hidden and disabled, so neither a click nor a keyboard shortcut can
    // reach it.
    if (QPushButton* help = GetDlgItem(IDHELP)) {
        help->hide();
        help->setEnabled(false);
    }
    // The flag is reset at each opening, so a reused sheet reports only its latest session.
    m_bNamesChanged = 0;
    return true;
}
