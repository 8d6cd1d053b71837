// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/ui/ZephyrelAboutDlg.h"

#include "common/ui/CDataExchange.h"
#include "resources/UpdaterIds.h"

ZephyrelAboutDlg::ZephyrelAboutDlg(QString downloadUrl, QWidget* pParentWnd)
    : CDialog(IDD_ABOUTBOX, pParentWnd), m_strDownloadUrl(std::move(downloadUrl))
{}

// The link button is a member: it leaves the window before the dialog's own clean-up.
ZephyrelAboutDlg::~ZephyrelAboutDlg() = default;

bool ZephyrelAboutDlg::OnInitDialog()
{
    m_strBuild = QStringLiteral("UNICODE, ") + QStringLiteral("Release");
    const bool result = CDialog::OnInitDialog();
    m_btnUrl.setText(m_strDownloadUrl);
    m_btnUrl.setAccessibleName(m_strDownloadUrl);
    return result;
}

void ZephyrelAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOWNLOAD_URL, m_btnUrl);
    DDX_Text(pDX, IDC_BUILD, m_strBuild);
}
