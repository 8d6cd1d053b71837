#pragma once

#include "common/ui/CDialog.h"
#include "updater/WorkerThreads.h"
#include "updater/logic/SignedUpdate.h"

#include <atomic>

class CZephyrelDlg;
class QProgressBar;

// The second page of the updater: downloads the signed program file into the updater's folder, checks it,
// asks the main program to close, puts the file in place of the main program's and starts it again. When
// the file cannot be put in place, the user may move it by hand or close, which restarts the old program.
class CPageDownload : public CDialog
{
    Q_OBJECT

public:
    explicit CPageDownload(QWidget* pParentWnd = nullptr);
    ~CPageDownload() override;

    // Shows the page and starts the download of the signed file (on the UI thread).
    void Start(const SignedUpdate& update);
    bool IsBusy() const { return m_bBusy != 0; }
    bool IsDownloadKept() const { return m_bDownloadKept != 0; }
    const QString& LocalFile() const { return m_csZielDatei; }

    // How often and how long the replacement is tried.
    static constexpr int kCopyTries = 50;
    static constexpr int kCopyWaitMs = 100;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void paintEvent(QPaintEvent* pEvent) override;
    // The file name that the user chooses for the download; empty when the user cancels.
    virtual QString AskMoveTarget(const QString& proposal);

private:
    struct Job;
    void DownloadAndReplace(const Job& job);
    int Download(const Job& job, QString& error);
    void Post(std::function<void(CPageDownload&)> change);
    void SetBusy(bool bBusy);
    void OnBtnVerschieben();
    CZephyrelDlg* Dialog(const char* where) const;

    std::atomic<int> m_bBusy{0};
    std::atomic<int> m_bCancelRequested{0};
    int m_bDownloadKept = 0;
    CZephyrelDlg* m_pDialog = nullptr;
    QString m_csQuellDatei;
    QString m_csZielDatei;
    QString m_csModulFileName;
    QString m_csRestart;
    SignedUpdate m_update;
    QProgressBar* m_pProgress = nullptr;
    WorkerThreads m_workers; // last: stopped before everything they use
};
