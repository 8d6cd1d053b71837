// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"
#include "common/ui/CMyMFCLinkCtrl.h"

// "Info über Zephyrel": the updater's version, its build and the address of the update folder as a link.
class ZephyrelAboutDlg : public CDialog
{
    Q_OBJECT

public:
    ZephyrelAboutDlg(QString downloadUrl, QWidget* pParentWnd = nullptr);
    ~ZephyrelAboutDlg() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMyMFCLinkCtrl m_btnUrl;
    QString m_strDownloadUrl;
    QString m_strBuild;
};
