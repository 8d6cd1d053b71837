/*
 * Second updater page: downloads the signed program file, checks it and puts it in place of the
 * main program. Start runs on the UI thread, copies what the download needs into a Job and hands
 * it to a worker thread, which runs DownloadAndReplace and Download. Each widget change the worker
 * queues through Post runs later on the UI thread and is dropped when the page is gone. Worker and
 * UI share the atomic flags m_bBusy and m_bCancelRequested, the latter set by OnCancel and passed
 * to the download, and the workers' abort flag. After a failed copy, m_bDownloadKept makes closing
 * restart the old program.
 */
#include "updater/CPageDownload.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "resources/UpdaterIds.h"
#include "updater/CMyStaticTitel.h"
#include "updater/CUtil.h"
#include "updater/CZephyrelDlg.h"
#include "updater/PageFrame.h"
#include "updater/UpdateChannel.h"
#include "updater/logic/InstallFile.h"
#include "updater/logic/VerifiedDownload.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

// What one download works with: a copy, so that the worker never reads the page's fields.
struct CPageDownload::Job
{
    // File name of the update on the server; it is appended both to the download address and to
    // the temporary folder.
    QString quellDatei;
    QString zielDatei;
    // Path of the main program to replace; when empty, the file is only downloaded and the user is
    // offered the move button.
    QString modulFileName;
    // Command line given to CreateNewProcess to start the program again.
    QString restart;
    bool bDebug = false;
    DownloadRequest request;
    // Points to the dialog's channel; the job does not own it.
    UpdateChannel* channel = nullptr;
};

CPageDownload::CPageDownload(QWidget* pParentWnd) : CDialog(IDD_DOWNLOAD, pParentWnd)
{
    MapCommand(IDC_BTN_VERSCHIEBEN, [this] { OnBtnVerschieben(); });
}

// Stops the workers while the fields they use still exist, because the worker lambda holds this
// page.
CPageDownload::~CPageDownload()
{
    m_workers.StopAll();
}

bool CPageDownload::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Its range is set per download from the file size in Download.
    m_pProgress = new QProgressBar;
    m_pProgress->setTextVisible(false);
    SubclassDlgItem(IDC_PROGRESS, m_pProgress);
    m_pProgress->setAccessibleName(QStringLiteral("Fortschritt"));
    m_pProgress->setValue(0);
    if (QWidget* path = GetDlgItem(IDC_DOWNLOAD_PFAD)) {
        path->setAccessibleName(QStringLiteral("Download"));
    }
    // Hidden until there is a file to move by hand: either no module to replace, or a failed copy.
    ShowDlgItem(IDC_BTN_VERSCHIEBEN, false);
    // The hint stays empty, in bold red, until a failed copy writes IDS_COPY_FAILED_HINT into it.
    if (auto* hint = qobject_cast<QLabel*>(GetDlgItem(IDC_HINWEIS))) {
        QFont bold = hint->font();
        bold.setPixelSize(15);
        bold.setBold(true);
        hint->setFont(bold);
        QPalette palette = hint->palette();
        palette.setColor(QPalette::WindowText, QColor(200, 0, 0));
        hint->setPalette(palette);
        hint->setText(QString());
    }
    return true;
}

void CPageDownload::paintEvent(QPaintEvent* pEvent)
{
    CDialog::paintEvent(pEvent);
    PaintPageFrame(this);
}

// Returns the owning CZephyrelDlg, or null after a message naming the caller; each caller stops on
// null.
CZephyrelDlg* CPageDownload::Dialog(const char* where) const
{
    auto* dialog = qobject_cast<CZephyrelDlg*>(OwnerOf(this));
    if (dialog == nullptr) {
        platform::ShowMessageBox(QStringLiteral("Falsche Typen in CPageDownload::%1()").arg(QLatin1String(where)));
    }
    return dialog;
}

// OnCancel uses m_bBusy to decide whether the cancel button stops the download or closes the
// window, so the button label follows it.
void CPageDownload::SetBusy(bool bBusy)
{
    m_bBusy = bBusy ? 1 : 0;
    SetDlgItemText(platform::IDCANCEL, platform::LoadString(bBusy ? IDS_CANCEL : IDS_CLOSE_WINDOW));
}

// Called from the worker. The QPointer is checked when the UI thread runs the change, so a change
// queued for a page destroyed meanwhile is dropped.
void CPageDownload::Post(std::function<void(CPageDownload&)> change)
{
    QPointer<CPageDownload> self(this);
    platform::PostToUiThread([self, change = std::move(change)] {
        if (self) {
            change(*self);
        }
    });
}

// Clears the size, percent and speed texts left from an earlier download before anything can fail.
void CPageDownload::Start(const SignedUpdate& update)
{
    show();
    SetBusy(false);
    SetDlgItemText(IDC_DATEIGROESSE, QString());
    SetDlgItemText(IDC_PROZENT, QString());
    SetDlgItemText(IDC_SPEED, QString());
    m_pDialog = Dialog("Start");
    if (m_pDialog == nullptr) {
        return;
    }
    const UpdateParameters parameters = m_pDialog->Channel().Parameters();
    m_update = update;
    m_csQuellDatei = parameters.szLoadModule;
    // Plain concatenation: a temp path "/tmp/z/" and a file "Kestrix" give "/tmp/z/Kestrix". The
    // temp path must therefore end with a separator, as must the download address used in the
    // request below.
    m_csZielDatei = parameters.szTempPath + m_csQuellDatei;
    m_csModulFileName = parameters.szZielPathFile;
    m_csRestart = parameters.szCmdLine;
    if (parameters.bDebug != 0) {
        platform::ShowMessageBox(QStringLiteral("m_csQuellDatei=%1\r\nm_csZielDatei=%2\r\nm_csModulFileName=%3\r\n")
                                     .arg(m_csQuellDatei, m_csZielDatei, m_csModulFileName));
    }
    // Without a file name the address would be the update folder and the local path a folder.
    if (m_csZielDatei.isEmpty() || m_csQuellDatei.isEmpty()) {
        m_pDialog->Titel().SetTitel(IDS_DOWNLOAD_IMPOSSIBLE);
        return;
    }
    Job job;
    job.quellDatei = m_csQuellDatei;
    job.zielDatei = m_csZielDatei;
    job.modulFileName = m_csModulFileName;
    job.restart = m_csRestart;
    job.bDebug = parameters.bDebug != 0;
    job.channel = &m_pDialog->Channel();
    // The expected size and SHA-256 come from the signed list entry, so the download is checked
    // against what was signed, not against what the server sends.
    job.request = DownloadRequest{m_pDialog->Settings().downloadUrl + m_csQuellDatei, m_csZielDatei, update.size,
                                  update.sha256, m_pDialog->Settings().http};
    // Hands the workers' abort flag to the HTTP settings, so the request can see when the workers
    // are stopped.
    job.request.http.abort = &m_workers.AbortFlag();

    // Cleared before the worker starts, so a cancel left from an earlier download does not stop
    // this one.
    m_bCancelRequested = 0;
    SetBusy(true);
    m_pDialog->Titel().SetTitel(IDS_DOWNLOADING);
    SetDlgItemText(IDC_DOWNLOAD_PFAD, m_csZielDatei);
    // The job is captured by value, so the worker reads its own copy and not the page's fields.
    m_workers.Start([this, job] { DownloadAndReplace(job); });
}

// Runs on the worker thread. After the download it offers the move button, installs and restarts,
// or shows why it stopped. It ends by clearing the busy state, except after a successful install,
// when the dialog closes.
void CPageDownload::DownloadAndReplace(const Job& job)
{
    CMyStaticTitel& titel = m_pDialog->Titel();
    QString error;
    const int result = Download(job, error);
    if (result == kDownloadComplete) {
        titel.SetTitel(IDS_DOWNLOADED);
        if (job.modulFileName.isEmpty()) {
            Post([](CPageDownload& page) { page.ShowDlgItem(IDC_BTN_VERSCHIEBEN, true); });
        } else {
            // The main program is asked to close first. The copy is then tried up to kCopyTries
            // times with kCopyWaitMs between tries, 50 × 100 ms, giving it about five seconds.
            job.channel->RequestClose();
            int failures = 0;
            int lastError = 0;
            // The file is checked once more while it is copied: only the signed bytes are installed.
            while ((lastError = InstallFileCopy(job.zielDatei, job.modulFileName, job.request.sha256)) != 0) {
                // Stops early when the workers are aborted, as when the page is destroyed.
                if (++failures >= kCopyTries || m_workers.AbortFlag() != 0) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(kCopyWaitMs));
            }
            const bool bOk = lastError == 0;
            if (job.bDebug) {
                platform::ShowMessageBox(
                    QStringLiteral("Nach dem Kopieren (n=%1) von:\r\n%2\r\nnach\r\n%3\r\nbOk = %4\r\ndwError=%5")
                        .arg(failures)
                        .arg(job.zielDatei, job.modulFileName)
                        .arg(bOk ? 1 : 0)
                        .arg(lastError));
            }
            if (bOk) {
                // After the install, the temporary copy is removed, the new program is started
                // with the saved command line and RequestDelete is sent on the channel.
                QFile::remove(job.zielDatei);
                job.channel->CreateNewProcess(job.restart);
                job.channel->RequestDelete();
                Post([](CPageDownload& page) {
                    if (page.m_pDialog != nullptr) {
                        page.m_pDialog->SetClosing();
                        page.m_pDialog->EndDialog(platform::IDCANCEL);
                    }
                });
                // Skips the final SetBusy, since the dialog is closing.
                return;
            }
            titel.SetTitel(IDS_COPY_FAILED);
            Post([](CPageDownload& page) {
                page.ShowDlgItem(IDC_BTN_VERSCHIEBEN, true);
                // Marks the download as kept, so that closing the window removes it and restarts
                // the old program (see OnCancel).
                page.m_bDownloadKept = 1;
                page.SetDlgItemText(IDC_HINWEIS, platform::LoadString(IDS_COPY_FAILED_HINT));
            });
        }
    } else if (result == kDownloadCancelled) {
        titel.SetTitel(IDS_CANCELLED);
    } else {
        titel.SetTitel(IDS_NO_CONNECTION);
        if (job.bDebug) {
            platform::ShowMessageBox(QStringLiteral("Download: %1").arg(error));
        }
    }
    Post([](CPageDownload& page) { page.SetBusy(false); });
}

// Shows the expected size, then runs DownloadVerified with m_bCancelRequested as its cancel flag,
// posting progress for each callback, and returns its result.
int CPageDownload::Download(const Job& job, QString& error)
{
    const qint64 total = job.request.size;
    const std::time_t start = std::time(nullptr);
    Post([total](CPageDownload& page) {
        page.SetDlgItemText(IDC_DATEIGROESSE,
                            QStringLiteral("Dateigröße: %1 KB").arg(platform::FormatInt(total / 1024)));
        // QProgressBar takes an int, so sizes above INT_MAX are clamped: a 3 GiB file gives the
        // range 0 to 2147483647. Received byte counts are clamped the same way below.
        page.m_pProgress->setRange(0, static_cast<int>(std::min<qint64>(total, INT_MAX)));
    });
    const int result = DownloadVerified(
        job.request, m_bCancelRequested,
        [this, total, start](qint64 received) {
            // Speed is the average since the start, counted in whole seconds, and is 0 during the
            // first second: 2048 KB after 4 s gives 512.0 KB/Sec.
            const std::time_t elapsed = std::time(nullptr) - start;
            const qint64 kilobytes = received / 1024;
            const double speed = elapsed > 0 ? static_cast<double>(kilobytes) / static_cast<double>(elapsed) : 0.0;
            // For example, 512000 of 1024000 bytes gives 0.5, shown as "50 %"; the cast to int
            // truncates.
            const float fraction = static_cast<float>(received) / static_cast<float>(total);
            Post([received, speed, fraction](CPageDownload& page) {
                page.m_pProgress->setValue(static_cast<int>(std::min<qint64>(received, INT_MAX)));
                page.SetDlgItemText(IDC_SPEED,
                                    QStringLiteral("Geschwindigkeit: %1 KB/Sec").arg(platform::FormatFixed(speed, 1)));
                page.SetDlgItemText(IDC_PROZENT, QStringLiteral("%1 %").arg(static_cast<int>(fraction * 100)));
            });
        },
        &error);
    // Runs whatever the result, so the bar and percent are back at zero when DownloadAndReplace
    // sets the next title.
    Post([](CPageDownload& page) {
        page.SetDlgItemText(IDC_PROZENT, QStringLiteral("0 %"));
        page.m_pProgress->setValue(0);
    });
    return result;
}

// While busy, the button cancels the download after a yes, and a further press while a cancel is
// pending is ignored. When idle, it closes the updater.
void CPageDownload::OnCancel()
{
    if (m_bBusy != 0) {
        if (m_bCancelRequested != 0) {
            return;
        }
        platform::MessageBoxRequest ask;
        ask.text = platform::LoadString(IDS_ASK_CANCEL);
        ask.buttons = platform::MsgButtons::YesNo;
        ask.icon = platform::MsgIcon::Question;
        ask.defaultAnswer = platform::IDNO;
        if (platform::ShowMessageBox(ask) == platform::IDYES) {
            // Download passes this flag to DownloadVerified as its cancel flag.
            m_bCancelRequested = 1;
        }
        return;
    }
    CZephyrelDlg* dialog = Dialog("OnCancel");
    if (dialog == nullptr) {
        return;
    }
    // A kept download means the main program was asked to close but was not replaced, so the file
    // is removed and the old program is started again.
    if (m_bDownloadKept != 0) {
        QFile::remove(m_csZielDatei);
        dialog->Channel().CreateNewProcess(m_csRestart);
    }
    dialog->SetClosing();
    dialog->Channel().RequestDelete();
    dialog->ExecuteCommand(platform::IDCANCEL);
}

// Empty when the user cancels the file dialog.
QString CPageDownload::AskMoveTarget(const QString& proposal)
{
    return QFileDialog::getSaveFileName(this, QString(), proposal,
                                        QStringLiteral("Programmdatei (*.exe);;Alle Dateien (*)"), nullptr);
}

// Proposes the downloaded file's name and extension, then copies the file to the chosen place with
// the same SHA-256 check as the automatic install. After success the button is disabled, so the
// removed file is not moved again.
void CPageDownload::OnBtnVerschieben()
{
    CUtil util;
    util.SplitPath(m_csZielDatei);
    const QString target = AskMoveTarget(util.m_csName + util.m_csExt);
    if (target.isEmpty()) {
        return;
    }
    if (InstallFileCopy(m_csZielDatei, target, m_update.sha256) == 0) {
        QFile::remove(m_csZielDatei);
        EnableDlgItem(IDC_BTN_VERSCHIEBEN, false);
    } else {
        platform::ShowMessageBox(platform::LoadString(IDS_MOVE_FAILED));
    }
}
