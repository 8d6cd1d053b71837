// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/desktop/DesktopBus.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/RemainingTime.h"
#include "main/ui/RowOutputWindows.h"
#include "main/ui/SoundPlayer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDlgOutput;
class ListJournal;
struct EINGABE_DATEN;

class InputRows;
struct START_PARAM;

// The host of every batch for a real main window: output windows (CDlgOutput) opened over the main window,
// the rows' status texts, the start buttons, the status bar text, the end sound and the batch itself. The
// statistic at the end goes through the program's message box (platform::ShowMessageBox).
//
// The main window plugs in what it shows: the start buttons ("Start", "Start mit Dialog"), the status bar
// and the input list's rows; whatever is not plugged in is left alone. Lives and is called on the UI thread;
// the threads of a batch reach it only through that thread (ConversionHost.h). Keep the host until its batch
// has ended (IsBatchActive false; the main window refuses to close before): its destruction does not stop a
// batch, whose runs' ends and own end still come to the host on the UI thread.
//
//     WindowHost host(mainDialog);
//     host.SetStartButtons({mainDialog->GetDlgItem(IDC_START), mainDialog->GetDlgItem(IDC_START_DIALOG)});
//     host.SetStatusBarHandler([bar](const QString& text) { bar->SetPaneText(0, text); });
//     host.SetRowStatusHandler([view](InputRows& rows, int row) { view->RefreshRow(row); });
//     ... "Start":        START_PARAM start; if (PrepareRun(host, rows, panel, &start)) host.StartBatch(start, rows);
//     ... start request:  host.StartBatch(request, rows);
class WindowHost : public ConversionHost
{
public:
    // pMainWindow: the parent of the output windows; the batch's slot rectangles start from its restored
    // position on the screen.
    explicit WindowHost(QWidget* pMainWindow);
    ~WindowHost() override;

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // What the main window shows.
    void SetStartButtons(std::vector<QWidget*> buttons);
    void SetStatusBarHandler(std::function<void(const QString&)> handler) { m_statusBar = std::move(handler); }
    // A row's status text changed (InputRows::Row(row).csStatus): show it in the row's first column.
    void SetRowStatusHandler(std::function<void(InputRows&, int)> handler) { m_rowStatus = std::move(handler); }
    // A row's output path was recomputed: show it in its column.
    void SetOutputPathHandler(std::function<void(InputRows&, int)> handler) { m_outputPath = std::move(handler); }
    // Called when a batch has ended (after the statistic).
    void SetBatchEndedHandler(std::function<void()> handler) { m_batchEnded = std::move(handler); }
    // The list's journal, told of every batch's start and end and of every row's status; null: none.
    void SetJournal(ListJournal* pJournal) { m_pJournal = pJournal; }

    // Starts a batch over the rows with the start's values ("Start" after PrepareRun, or the start dialog's
    // request); the slot count is read now. False, and nothing changes, while a batch runs.
    bool StartBatch(const START_PARAM& start, InputRows& rows);
    // "Konvertierungen beenden": no further file is started; running conversions go on.
    void StopBatch() { m_scheduler.Stop(); }
    bool IsBatchActive() const { return m_scheduler.IsActive(); }
    // "Alle Konvertierungen abbrechen": no further file is started, and every running conversion is aborted as
    // the abort in its output window does (its output deleted, counted as aborted); also a run whose window
    // is only about to open.
    void AbortAllRuns();

    // Double click on a row: brings up its output window, or one with the text its last run showed; false when
    // it has none.
    bool ShowOutputWindow(const EINGABE_DATEN* row) { return m_windows.Show(row, m_pMainWindow.data()); }
    // The row leaves the list (all rows: null): the kept texts go with it.
    void ForgetOutput(const EINGABE_DATEN* row) { row != nullptr ? m_windows.Forget(row) : m_windows.Clear(); }

    QWidget* MainWindow() const { return m_pMainWindow.data(); }

    // The host operations.
    std::shared_ptr<IOutputSink> CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                    bool conversionRun) override;
    void EnableStartButtons(bool enable) override;
    void SetStatusBarText(const QString& text) override;
    SlotRect NormalWindowRect() const override;
    void PlayEndSound(int resourceId) override;
    void OutputPathChanged(InputRows& list, int row) override;
    void BatchEnded() override;
    void BatchFinished(const QString& statistic) override;

protected:
    void RowStatusChanged(InputRows& list, int row) override;
    void RowProgress(int row, int percent) override;

private:
    void ShowBatchProgress();

    QPointer<QWidget> m_pMainWindow;
    std::vector<QPointer<QWidget>> m_startButtons;
    std::function<void(const QString&)> m_statusBar;
    std::function<void(InputRows&, int)> m_rowStatus;
    std::function<void(InputRows&, int)> m_outputPath;
    std::function<void()> m_batchEnded;
    // Lives as long as the host: a handler posted before the host went (with its window) is not run then.
    std::shared_ptr<int> m_pAlive = std::make_shared<int>(0);
    ListJournal* m_pJournal = nullptr;
    SoundPlayer m_sounds;
    RowOutputWindows m_windows;  // the rows' output windows and their kept texts
    bool m_bAbortingAll = false; // the batch is being aborted as a whole
    RemainingTime m_remaining;   // the running batch's estimate
    QString m_csOverall;         // the batch's overall progress as the scheduler last gave it
    bool m_bTiming = false;      // a batch runs and its progress is shown
    DesktopBus m_desktop;        // the notification and the progress on the task bar
    // Last, so that it is destroyed first: its batch's ends reach the members above until the batch has ended.
    BatchScheduler m_scheduler;
};
