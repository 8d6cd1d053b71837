#pragma once

#include "common/ui/CDialog.h"
#include "updater/WorkerThreads.h"
#include "updater/logic/VersionCheck.h"

#include <QTimer>

#include <atomic>

class CZephyrelDlg;
class QProgressBar;

// The first page of the updater: fetches the signed update list, compares the server's version with the
// main program's and offers the download when a newer one is there.
class CPageVersionstest : public CDialog
{
    Q_OBJECT

public:
    explicit CPageVersionstest(QWidget* pParentWnd = nullptr);
    ~CPageVersionstest() override;

    // Starts one test in a worker thread (on the UI thread, when the parameters have arrived).
    void Start();
    bool IsBusy() const { return m_bBusy != 0; }
    // The signed entry of the last test that found a newer version.
    const SignedUpdate& FoundUpdate() const { return m_update; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void ShowOutcome(const VersionCheckResult& result, bool bDebug);
    void SetBusy(bool bBusy);
    void OnBtnZumDownload();
    CZephyrelDlg* Dialog(const char* where) const;

    CZephyrelDlg* m_pDialog = nullptr;
    std::atomic<int> m_bBusy{0};
    QProgressBar* m_pProgress = nullptr;
    QTimer m_timer;
    SignedUpdate m_update;
    WorkerThreads m_workers; // last: stopped before everything they use
};
