#pragma once

#include "main/engine/run/OutputSink.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <QString>

#include <atomic>
#include <memory>

class InputRows;

// The host's state that a batch reads and writes from several threads. Each field is one word; the counters
// are incremented atomically. No lock is held across them.
struct HostState
{
    std::atomic<int> nRunning{0}; // 1 while a batch or the rename batch runs
    std::atomic<int> nStop{0};    // "Konvertierungen beenden" sets it; batch preparation clears it
    std::atomic<int> nFinished{0};
    std::atomic<int> nErrors{0};
    std::atomic<int> nAborted{0};
    std::atomic<int> nCorrectionSeconds{0};
    std::atomic<int> bAutoClose{1}; // check box "Ausgabefenster schließen"
    std::atomic<int> bRenameMode{0};
    std::atomic<int> bSound{1}; // copied from "MitSound" when a batch is prepared
};

// The owner of every batch: the main dialog in the program, a window-less host in tests and benchmarks.
// All operations run on the UI thread; threads of a batch reach them through platform::CallOnUiThread.
// Every operation tolerates a run without list: then no row is touched.
class ConversionHost
{
public:
    virtual ~ConversionHost() = default;

    HostState& State() { return m_state; }

    // Creates the output window of a run (conversionRun: the window asks before it aborts the run).
    // Returns null when no window could be created.
    virtual std::shared_ptr<IOutputSink> CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                            bool conversionRun) = 0;

    // Enables or disables both start buttons ("Start", "Start mit Dialog"); disabled while a batch runs.
    virtual void EnableStartButtons(bool enable) = 0;

    // The status bar text: the overall progress of a batch, empty when it ends.
    virtual void SetStatusBarText(const QString& text) = 0;

    // The host window's normal (restored) position on the screen; the slots' output windows start from it.
    virtual SlotRect NormalWindowRect() const = 0;

    // Plays end sound 140 (no errors) or 141 (errors) without waiting for it.
    virtual void PlayEndSound(int resourceId) = 0;

    // A row's output path was recomputed: refresh the column that shows it.
    virtual void OutputPathChanged(InputRows& list, int row)
    {
        Q_UNUSED(list);
        Q_UNUSED(row);
    }

    // The scheduler of a batch has done its last call into the host; its thread ends now.
    virtual void BatchEnded() {}

    // Stores the status text in the row's record and shows it in the row's first column.
    void SetRowStatus(InputRows* list, int row, const QString& status);

    // A run's progress in its row: "%3d %%", or "N/A" for -1.
    void ShowProgress(InputRows* list, int row, int percent);

protected:
    // The row's status text changed: refresh what shows it.
    virtual void RowStatusChanged(InputRows& list, int row) = 0;

private:
    HostState m_state;
};

// "%3d %%" of the percentage, or "N/A" for -1 ("  7 %").
QString FormatProgressText(int percent);
