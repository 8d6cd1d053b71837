/*
 * First updater page: looks on the server for a newer signed version of the main program and leads
 * to the download page. Start reads the channel's parameters and the settings on the UI thread and
 * copies them into a worker that runs CheckVersion on the list inhalt.txt. The worker posts the
 * result back to ShowOutcome, guarded by a QPointer, while a timer moves the progress bar during
 * the check. The update found is kept in m_update until OnBtnZumDownload passes it to the download
 * page.
 */
#include "updater/CPageVersionstest.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "resources/UpdaterIds.h"
#include "updater/CMyStaticTitel.h"
#include "updater/CZephyrelDlg.h"
#include "updater/PageFrame.h"
#include "updater/UpdateChannel.h"

#include <QPointer>
#include <QProgressBar>

namespace {
// With a 100 ms tick and a step of 10, the bar runs from 0 to 100 in ten ticks, about one second.
constexpr int kTimerPeriodMs = 100;
constexpr int kProgressStep = 10;
} // namespace

CPageVersionstest::CPageVersionstest(QWidget* pParentWnd) : CDialog(IDD_VERSIONSTEST, pParentWnd)
{
    MapCommand(IDC_BTN_ZUM_DOWNLOAD, [this] { OnBtnZumDownload(); });
    // The bar keeps the progress control's range (0 to 100) and step (10) and starts over when full.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const int next = m_pProgress->value() + kProgressStep;
        // Traced: 90 goes to 100, then 110 is above the maximum and the bar restarts at 0, so the
        // full bar shows for one tick.
        m_pProgress->setValue(next > m_pProgress->maximum() ? m_pProgress->minimum() : next);
    });
}

CPageVersionstest::~CPageVersionstest()
{
    // Stops the check before the page's members go away.
    m_workers.StopAll();
}

bool CPageVersionstest::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pProgress = new QProgressBar;
    m_pProgress->setRange(0, 100);
    m_pProgress->setTextVisible(false);
    SubclassDlgItem(IDC_PROGRESS, m_pProgress);
    m_pProgress->setAccessibleName(QStringLiteral("Fortschritt"));
    m_pProgress->setValue(0);
    // Shown only when ShowOutcome finds a newer version.
    ShowDlgItem(IDC_BTN_ZUM_DOWNLOAD, false);
    SetBusy(false);
    return true;
}

void CPageVersionstest::paintEvent(QPaintEvent* pEvent)
{
    CDialog::paintEvent(pEvent);
    PaintPageFrame(this);
}

CZephyrelDlg* CPageVersionstest::Dialog(const char* where) const
{
    auto* dialog = qobject_cast<CZephyrelDlg*>(OwnerOf(this));
    if (dialog == nullptr) {
        platform::ShowMessageBox(QStringLiteral("Falsche Typen in CPageVersionstest::%1()").arg(QLatin1String(where)));
    }
    return dialog;
}

void CPageVersionstest::SetBusy(bool bBusy)
{
    m_bBusy = bBusy ? 1 : 0;
    SetDlgItemText(platform::IDCANCEL, platform::LoadString(bBusy ? IDS_CANCEL : IDS_CLOSE_WINDOW));
}

void CPageVersionstest::Start()
{
    m_pDialog = Dialog("Start");
    if (m_pDialog == nullptr) {
        return;
    }
    const UpdateParameters parameters = m_pDialog->Channel().Parameters();
    const UpdaterSettings& settings = m_pDialog->Settings();
    // The list has a fixed name under the update address, which must therefore end with a
    // separator.
    const QString listUrl = settings.downloadUrl + QStringLiteral("inhalt.txt");
    HttpSettings http = settings.http;
    http.abort = &m_workers.AbortFlag();
    const TrustedKeys keys = settings.keys;
    // The flag is up before the worker runs, so that a cancel at once already asks.
    SetBusy(true);
    ShowDlgItem(IDC_BTN_ZUM_DOWNLOAD, false);
    m_pDialog->Titel().SetTitel(IDS_SEARCHING);
    m_timer.start(kTimerPeriodMs);
    QPointer<CPageVersionstest> self(this);
    // Captures only copies and a QPointer, so the worker never touches the page directly, and the
    // page may be gone when the result arrives.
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
    // Every outcome other than no connection and newer version, including refused entries, shows
    // no newer version.
    int nTitel = IDS_NO_NEWER_VERSION;
    if (result.outcome == kNoConnection) {
        nTitel = IDS_NO_CONNECTION;
    } else if (result.outcome == kNewerVersion) {
        nTitel = IDS_NEWER_VERSION;
        // Kept only for a newer version; it carries the size and SHA-256 the download must match.
        m_update = result.update;
    }
    if (m_pDialog != nullptr) {
        m_pDialog->Titel().SetTitel(nTitel);
    }
    ShowDlgItem(IDC_BTN_ZUM_DOWNLOAD, result.outcome == kNewerVersion);
    SetBusy(false);
    if (bDebug) {
        platform::ShowMessageBox(QStringLiteral("Versionstest: %1\r\n%2").arg(result.outcome).arg(result.reason));
    }
}

void CPageVersionstest::OnBtnZumDownload()
{
    // The page hides itself before the download page starts.
    hide();
    CZephyrelDlg* dialog = Dialog("OnBtnZumDownload");
    if (dialog != nullptr) {
        dialog->DownloadPage().Start(m_update);
    }
}

// Unlike the download page, a yes here closes the dialog at once, without waiting for the running
// check.
void CPageVersionstest::OnCancel()
{
    if (m_bBusy != 0) {
        platform::MessageBoxRequest ask;
        ask.text = platform::LoadString(IDS_ASK_CANCEL);
        ask.buttons = platform::MsgButtons::YesNo;
        ask.icon = platform::MsgIcon::Question;
        ask.defaultAnswer = platform::IDNO;
        if (platform::ShowMessageBox(ask) != platform::IDYES) {
            return;
        }
    }
    CZephyrelDlg* dialog = Dialog("OnCancel");
    if (dialog == nullptr) {
        return;
    }
    dialog->SetClosing();
    dialog->Channel().RequestDelete();
    dialog->ExecuteCommand(platform::IDCANCEL);
}
