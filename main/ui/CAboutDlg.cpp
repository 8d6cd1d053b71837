// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CAboutDlg.h"

#include "common/ui/CDataExchange.h"
#include "main/settings/AppSettings.h"
#include "main/settings/ModuleVersion.h"
#include "resources/MainIds.h"

CAboutDlg::CAboutDlg(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

// The link buttons are members: they leave the window before the dialog's own clean-up.
CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog()
{
    m_strVersion = GetModuleVersionText();
    m_strSettingsFile = SettingsFilePath();
    return CDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EMAIL, m_btnEmail);
    DDX_Control(pDX, IDC_HTML, m_btnHtml);
    DDX_Text(pDX, IDC_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_SETTINGS_FILE, m_strSettingsFile);
}
