#pragma once

#include "ui/CDialog.h"
#include "ui/CMyMFCEmailCtrl.h"
#include "ui/CMyMFCHtmlCtrl.h"

// "Info über Kestrix": the program's version, the settings file in use and the two links.
class CAboutDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 100;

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
