// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/ui/CPageVersionstest.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "resources/UpdaterIds.h"
#include "updater/logic/UpdateChannel.h"
#include "updater/logic/UpdaterSettings.h"
#include "updater/ui/CMyStaticTitel.h"

#include <QPointer>
#include <QProgressBar>

namespace {
// Each tick adds 10 to a bar ranging over 0 to 100: 0, 10, …, 100, then 110 exceeds the maximum
// and the bar restarts at 0, so one round takes 11 ticks, 1.1 seconds.
constexpr int kTimerPeriodMs = 100;
constexpr int kProgressStep = 10;
} // namespace

CPageVersionstest::CPageVersionstest(UpdateChannel& channel, CMyStaticTitel& titel, const UpdaterSettings& settings,
                                     QWidget* pParentWnd)
    : UpdaterPage(IDD_VERSIONSTEST, channel, titel, settings, pParentWnd)
{
    MapCommand(IDC_BTN_ZUM_DOWNLOAD, [this] { OnBtnZumDownload(); });
    // The bar keeps the progress control's range (0 to 100) and step (10) and starts over when full.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const int next = m_pProgress->value() + kProgressStep;
        m_pProgress->setValue(next > m_pProgress->maximum() ? m_pProgress->minimum() : next);
    });
}

CPageVersionstest::~CPageVersionstest()
{
    // Stops the worker before the timer, the bar and m_update are destroyed, since the worker
    // holds a pointer to the abort flag.
    m_workers.StopAll();
}

bool CPageVersionstest::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pProgress = CreateProgressBar();
    m_pProgress->setRange(0, 100);
    ShowDlgItem(IDC_BTN_ZUM_DOWNLOAD, false);
    SetBusy(false);
    return true;
}

void CPageVersionstest::Start()
{
    // Everything the worker needs is copied here on the UI thread, so it reads no page member;
    // only the abort flag is shared, through a pointer into m_workers.
    const UpdateParameters parameters = Channel().Parameters();
    const QString listUrl = Settings().downloadUrl + QStringLiteral("inhalt.txt");
    HttpSettings http = Settings().http;
    http.abort = &m_workers.AbortFlag();
    const TrustedKeys keys = Settings().keys;
    // The flag is up before the worker runs, so that a cancel at once already asks.
    SetBusy(true);
    ShowDlgItem(IDC_BTN_ZUM_DOWNLOAD, false);
    Titel().SetTitel(IDS_SEARCHING);
    m_timer.start(kTimerPeriodMs);
    QPointer<CPageVersionstest> self(this);
    // The worker only carries the guard along; it is checked on the UI thread, where a page that
    // has gone is skipped.
    m_workers.Start([self, parameters, listUrl, http, keys] {
        const VersionCheckResult result =
            CheckVersion(listUrl, http, parameters.szTestModule, parameters.szTestVersion, keys);
        const bool bDebug = parameters.bDebug != 0;
        platform::PostToUiThread([self, result, bDebug] {
            if (self) {
                self->ShowOutcome(result, bDebug);
            }
        });
    });
}

void CPageVersionstest::ShowOutcome(const VersionCheckResult& result, bool bDebug)
{
    m_timer.stop();
    m_pProgress->setValue(0);
    // Any outcome other than the two named here is shown as "no newer version".
    int nTitel = IDS_NO_NEWER_VERSION;
    if (result.outcome == kNoConnection) {
        nTitel = IDS_NO_CONNECTION;
    } else if (result.outcome == kNewerVersion) {
        nTitel = IDS_NEWER_VERSION;
        // m_update is replaced only when a newer version is found; other outcomes leave the last
        // entry found.
        m_update = result.update;
    }
    Titel().SetTitel(nTitel);
    ShowDlgItem(IDC_BTN_ZUM_DOWNLOAD, result.outcome == kNewerVersion);
    SetBusy(false);
    if (bDebug) {
        // The debug box comes after the page is idle again, so a cancel while it is open closes
        // without asking.
        platform::ShowMessageBox(platform::LoadString(IDS_DEBUG_VERSION_TEST).arg(result.outcome).arg(result.reason));
    }
}

void CPageVersionstest::OnBtnZumDownload()
{
    // Hidden first; the dialog connects this signal to the download page's Start, which shows that
    // page.
    hide();
    Q_EMIT DownloadRequested(m_update);
}

void CPageVersionstest::OnCancel()
{
    // Not busy, or busy and confirmed: the updater closes; a No keeps the test running.
    if (IsBusy() && !AskCancel()) {
        return;
    }
    CloseUpdater();
}
