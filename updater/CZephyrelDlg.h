#pragma once

#include "common/ui/CDialog.h"
#include "updater/CPageDownload.h"
#include "updater/CPageVersionstest.h"
#include "updater/logic/UpdaterSettings.h"

class CMyStaticTitel;
class UpdateChannel;

// The updater's dialog: the title strip on which every step is reported, and the two pages of the update
// (version test, download) in the same place below it. It stays on top of other windows.
class CZephyrelDlg : public CDialog
{
    Q_OBJECT

public:
    // Notifications of the communication window.
    enum { kNotifyShowText = 4, kNotifyStartTest = 5 };

    CZephyrelDlg(UpdateChannel* pChannel, UpdaterSettings settings, QWidget* pParentWnd = nullptr);
    ~CZephyrelDlg() override;

    CPageVersionstest& VersionPage() { return m_pageVersion; }
    CPageDownload& DownloadPage() { return m_pageDownload; }
    CMyStaticTitel& Titel() { return *m_pTitel; }
    UpdateChannel& Channel() { return *m_pChannel; }
    const UpdaterSettings& Settings() const { return m_settings; }

    void SetClosing() { m_bClosing = 1; }
    bool IsClosing() const { return m_bClosing != 0; }

    // What the communication window reports (always answered with 0).
    int OnCommNotify(int nKind, const QString& text = QString());
    // A command of the window menu; the About entry whatever its low four bits.
    void OnSysCommand(int nID);

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void OnSize(int cx, int cy) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    void PlacePages();

    CPageVersionstest m_pageVersion;
    CPageDownload m_pageDownload;
    UpdateChannel* m_pChannel;
    int m_bClosing = 0;
    CMyStaticTitel* m_pTitel = nullptr;
    UpdaterSettings m_settings;
};
