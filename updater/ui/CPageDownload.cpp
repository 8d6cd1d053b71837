// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/ui/CPageDownload.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "common/ui/ReadableColour.h"
#include "resources/UpdaterIds.h"
#include "updater/logic/CUtil.h"
#include "updater/logic/UpdateChannel.h"
#include "updater/ui/CMyStaticTitel.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>

#include <climits>

CPageDownload::CPageDownload(UpdateChannel& channel, CMyStaticTitel& titel, const UpdaterSettings& settings,
                             QWidget* pParentWnd)
    : UpdaterPage(IDD_DOWNLOAD, channel, titel, settings, pParentWnd), m_sequence(channel, settings)
{
    // The move button stays hidden from OnInitDialog on and is shown only by the NoTarget and
    // CopyFailed steps.
    MapCommand(IDC_BTN_VERSCHIEBEN, [this] { OnBtnVerschieben(); });
}

CPageDownload::~CPageDownload()
{
    // Runs in the destructor body, before any member is destroyed, so no worker is still inside
    // m_sequence.Run or calling back into this page while it is torn down.
    m_workers.StopAll();
}

bool CPageDownload::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The posted progress changes use m_pProgress, so OnInitDialog must have run before Start.
    m_pProgress = CreateProgressBar();
    if (QWidget* path = GetDlgItem(IDC_DOWNLOAD_PFAD)) {
        path->setAccessibleName(platform::LoadString(IDS_PATH_NAME));
    }
    ShowDlgItem(IDC_BTN_VERSCHIEBEN, false);
    if (auto* hint = qobject_cast<QLabel*>(GetDlgItem(IDC_HINWEIS))) {
        QFont bold = hint->font();
        bold.setPixelSize(15);
        bold.setBold(true);
        hint->setFont(bold);
        // Red, but light enough to be read on a dark desktop too.
        ui::SetReadableTextColour(hint, QColor(200, 0, 0));
        // The hint starts empty and is filled only after a CopyFailed step.
        hint->setText(QString());
    }
    return true;
}

void CPageDownload::Start(const SignedUpdate& update)
{
    show();
    // Not busy first: if Prepare fails, the cancel button reads as close, and OnCancel ends the
    // updater without asking.
    SetBusy(false);
    SetDlgItemText(IDC_DATEIGROESSE, QString());
    SetDlgItemText(IDC_PROZENT, QString());
    SetDlgItemText(IDC_SPEED, QString());
    // On failure the page stays visible with the "impossible" title, no worker starts, and the
    // path field stays unset.
    if (!m_sequence.Prepare(Channel().Parameters(), update)) {
        Titel().SetTitel(IDS_DOWNLOAD_IMPOSSIBLE);
        return;
    }
    SetBusy(true);
    Titel().SetTitel(IDS_DOWNLOADING);
    SetDlgItemText(IDC_DOWNLOAD_PFAD, m_sequence.LocalFile());
    // The worker runs the sequence with this page as its InstallProgress, so every callback below
    // arrives on the worker thread, and dialog items are changed only through Post.
    m_workers.Start([this] { m_sequence.Run(*this, m_workers.AbortFlag()); });
}

void CPageDownload::OnDownloadStarted(qint64 nTotal)
{
    Post([this, nTotal] {
        // The size is shown in KiB by integer division, e.g. nTotal 1,536,000 gives 1500.
        SetDlgItemText(IDC_DATEIGROESSE, platform::LoadString(IDS_FILE_SIZE).arg(platform::FormatInt(nTotal / 1024)));
        // QProgressBar takes int, so totals are clamped: for a 3 GiB file the maximum is
        // 2,147,483,647, and the value, clamped alike in OnDownloadProgress, reads full from that
        // byte on.
        m_pProgress->setRange(0, static_cast<int>(std::min<qint64>(nTotal, INT_MAX)));
    });
}

void CPageDownload::OnDownloadProgress(qint64 nReceived, double dSpeed, int nPercent)
{
    Post([this, nReceived, dSpeed, nPercent] {
        m_pProgress->setValue(static_cast<int>(std::min<qint64>(nReceived, INT_MAX)));
        SetDlgItemText(IDC_SPEED, platform::LoadString(IDS_SPEED).arg(platform::FormatFixed(dSpeed, 1)));
        SetDlgItemText(IDC_PROZENT, platform::LoadString(IDS_PERCENT).arg(nPercent));
    });
}

void CPageDownload::OnDownloadEnded()
{
    Post([this] {
        SetDlgItemText(IDC_PROZENT, platform::LoadString(IDS_PERCENT).arg(0));
        m_pProgress->setValue(0);
    });
}

void CPageDownload::OnStep(Step step)
{
    // SetTitel may be called from any thread, so steps that only change the title need no Post;
    // steps that touch dialog items post their changes.
    switch (step) {
    case Step::Downloaded:
        Titel().SetTitel(IDS_DOWNLOADED);
        break;
    case Step::NoTarget:
        Post([this] { ShowDlgItem(IDC_BTN_VERSCHIEBEN, true); });
        break;
    case Step::CopyFailed:
        Titel().SetTitel(IDS_COPY_FAILED);
        Post([this] {
            ShowDlgItem(IDC_BTN_VERSCHIEBEN, true);
            SetDlgItemText(IDC_HINWEIS, platform::LoadString(IDS_COPY_FAILED_HINT));
        });
        break;
    case Step::Replaced:
        // The signal is emitted from the UI thread; the dialog's OnPageClosing then ends the
        // dialog.
        Post([this] { Q_EMIT CloseRequested(); });
        break;
    case Step::Cancelled:
        Titel().SetTitel(IDS_CANCELLED);
        break;
    case Step::NoConnection:
        Titel().SetTitel(IDS_NO_CONNECTION);
        break;
    case Step::DiskFull:
        Titel().SetTitel(IDS_DISK_FULL);
        break;
    case Step::SaveFailed:
        Titel().SetTitel(IDS_SAVE_FAILED);
        break;
    case Step::NotSigned:
        Titel().SetTitel(IDS_NOT_SIGNED_FILE);
        break;
    }
}

void CPageDownload::OnIdle()
{
    // Clearing the busy flag turns the cancel button back into "close window", so the next cancel
    // ends the updater.
    Post([this] { SetBusy(false); });
}

void CPageDownload::OnCancel()
{
    // While busy, a cancel only requests the sequence to stop, and only once: once a request is
    // pending, further presses neither ask again nor close.
    if (IsBusy()) {
        if (!m_sequence.IsCancelRequested() && AskCancel()) {
            m_sequence.RequestCancel();
        }
        return;
    }
    // When idle, a download that was kept is discarded before the delete request is sent.
    if (m_sequence.IsDownloadKept()) {
        m_sequence.DiscardDownload();
    }
    CloseUpdater();
}

QString CPageDownload::AskMoveTarget(const QString& proposal)
{
    // Returns an empty string when the user cancels the file dialog.
    return QFileDialog::getSaveFileName(this, QString(), proposal, platform::LoadString(IDS_PROGRAM_FILTER), nullptr);
}

void CPageDownload::OnBtnVerschieben()
{
    CUtil util;
    // Only the name and extension of the local file are proposed, without its folder.
    util.SplitPath(m_sequence.LocalFile());
    const QString target = AskMoveTarget(util.m_csName + util.m_csExt);
    if (target.isEmpty()) {
        return;
    }
    if (m_sequence.MoveDownload(target)) {
        // After a successful move the button is disabled so the file is not moved twice; after a
        // failure it stays enabled for another try.
        EnableDlgItem(IDC_BTN_VERSCHIEBEN, false);
    } else {
        platform::ShowMessageBox(platform::LoadString(IDS_MOVE_FAILED));
    }
}
