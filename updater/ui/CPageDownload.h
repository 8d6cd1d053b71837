// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/InstallProgress.h"
#include "updater/logic/InstallSequence.h"
#include "updater/logic/WorkerThreads.h"
#include "updater/ui/UpdaterPage.h"

class QProgressBar;

// The second page of the updater: the view of the install sequence. It shows the download's path, size,
// speed and progress, reports each step on the title strip, and after a failed replacement offers to move
// the kept download by hand.
class CPageDownload : public UpdaterPage, private InstallProgress
{
    Q_OBJECT

public:
    CPageDownload(UpdateChannel& channel, CMyStaticTitel& titel, const UpdaterSettings& settings,
                  QWidget* pParentWnd = nullptr);
    ~CPageDownload() override;

    // Shows the page and starts the installation of the signed file (on the UI thread).
    void Start(const SignedUpdate& update);
    bool IsDownloadKept() const { return m_sequence.IsDownloadKept(); }
    const QString& LocalFile() const { return m_sequence.LocalFile(); }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    // The file name that the user chooses for the download; empty when the user cancels.
    virtual QString AskMoveTarget(const QString& proposal);

private:
    void OnDownloadStarted(qint64 nTotal) override;
    void OnDownloadProgress(qint64 nReceived, double dSpeed, int nPercent) override;
    void OnDownloadEnded() override;
    void OnStep(Step step) override;
    void OnIdle() override;
    void OnBtnVerschieben();

    InstallSequence m_sequence;
    QProgressBar* m_pProgress = nullptr;
    WorkerThreads m_workers; // last: stopped before everything they use
};
