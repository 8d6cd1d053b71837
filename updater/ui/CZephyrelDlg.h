// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"
#include "updater/logic/UpdateChannel.h"
#include "updater/logic/UpdaterSettings.h"
#include "updater/ui/CMyStaticTitel.h"
#include "updater/ui/CPageDownload.h"
#include "updater/ui/CPageVersionstest.h"

// The updater's dialog: the title strip on which every step is reported, and the two pages of the update
// (version test, download) in the same place below it. It stays on top of other windows.
class CZephyrelDlg : public CDialog, public UpdateChannel::Events
{
    Q_OBJECT

public:
    CZephyrelDlg(UpdateChannel* pChannel, UpdaterSettings settings, QWidget* pParentWnd = nullptr);
    ~CZephyrelDlg() override;

    CPageVersionstest& VersionPage() { return m_pageVersion; }
    CPageDownload& DownloadPage() { return m_pageDownload; }
    CMyStaticTitel& Titel() { return m_titel; }
    const UpdaterSettings& Settings() const { return m_settings; }

    void SetClosing() { m_bClosing = 1; }
    bool IsClosing() const { return m_bClosing != 0; }

    // What the communication window reports.
    void OnWindowTitle(const QString& title) override;
    int OnCommNotify(int nKind, const QString& text = QString()) override;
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
    void OnPageClosing();

    UpdateChannel* m_pChannel;
    UpdaterSettings m_settings;
    int m_bClosing = 0;
    bool m_bPlaced = false;
    // Before the pages, which report on it; the pages go first, their workers stopped.
    CMyStaticTitel m_titel;
    CPageVersionstest m_pageVersion;
    CPageDownload m_pageDownload;
};
