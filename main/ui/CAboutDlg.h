// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/MainIds.h"

#include "common/ui/CDialog.h"
#include "main/ui/CMyMFCEmailCtrl.h"
#include "main/ui/CMyMFCHtmlCtrl.h"

// "Info über Kestrix": the program's version, the settings file in use and the two links.
class CAboutDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = IDD_ABOUTBOX;

    explicit CAboutDlg(QWidget* pParentWnd = nullptr);
    ~CAboutDlg() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMyMFCEmailCtrl m_btnEmail;
    CMyMFCHtmlCtrl m_btnHtml;
    QString m_strVersion;
    QString m_strSettingsFile;
};
