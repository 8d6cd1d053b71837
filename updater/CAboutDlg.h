#pragma once

#include "common/ui/CDialog.h"
#include "common/ui/CMyMFCLinkCtrl.h"

// "Info über Zephyrel": the updater's version, its build and the address of the update folder as a link.
class CAboutDlg : public CDialog
{
    Q_OBJECT

public:
    CAboutDlg(QString downloadUrl, QWidget* pParentWnd = nullptr);
    ~CAboutDlg() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMyMFCLinkCtrl m_btnUrl;
    QString m_strDownloadUrl;
    QString m_strBuild;
};
