// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/VersionCheck.h"
#include "updater/logic/WorkerThreads.h"
#include "updater/ui/UpdaterPage.h"

#include <QTimer>

class QProgressBar;

// The first page of the updater: fetches the signed update list, compares the server's version with the
// main program's and offers the download when a newer one is there.
class CPageVersionstest : public UpdaterPage
{
    Q_OBJECT

public:
    CPageVersionstest(UpdateChannel& channel, CMyStaticTitel& titel, const UpdaterSettings& settings,
                      QWidget* pParentWnd = nullptr);
    ~CPageVersionstest() override;

    // Starts one test in a worker thread (on the UI thread, when the parameters have arrived).
    void Start();
    // The signed entry of the last test that found a newer version.
    const SignedUpdate& FoundUpdate() const { return m_update; }

Q_SIGNALS:
    // "Zum Download ...": this page is hidden; the download page takes over with the signed entry.
    void DownloadRequested(const SignedUpdate& update);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void ShowOutcome(const VersionCheckResult& result, bool bDebug);
    void OnBtnZumDownload();

    QProgressBar* m_pProgress = nullptr;
    QTimer m_timer;
    SignedUpdate m_update;
    WorkerThreads m_workers; // last: stopped before everything they use
};
