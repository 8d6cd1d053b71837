#pragma once

#include "main/engine/run/HostState.h"
#include "main/engine/run/OutputSink.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <QString>

#include <memory>

class InputRows;

// How the threads of a batch (the scheduler and the slots' runners) reach the UI thread, which owns the host,
// the rows and every window. They never touch them directly: they either post a call and go on
// (platform::PostToUiThread), or make a blocking call (platform::CallOnUiThread) and wait until the UI
// thread has run it, which the UI thread therefore must never wait for.
//
// Posted, in order: the console text on its way to an output window (OutputChannel), the overall progress
// in the status bar, an output window's close request, and the main window's handler of a batch's end.
//
// Blocking, each because the thread needs its answer or must not run ahead of the window:
// - a run opens its output window, shows the command line and marks its row "In Arbeit";
// - a run ends: the window's verdict on the output, the counters and the row's status, before the slot is
//   free again and before the scheduler deletes an aborted run's output;
// - a run that could not start: its row's status, then its window is released; the message box of a
//   missing pipe or program (platform::ShowMessageBox) waits for its user;
// - the scheduler reads the main window's position when the batch starts, ends the batch (status bar,
//   running flag, start buttons, end sound), shows the statistic (a message box that waits for its user)
//   and makes its last call (BatchEnded), after which its thread only returns.
//
// The owner of every batch: the main dialog in the program, a window-less host in tests and benchmarks.
// All operations run on the UI thread. Every operation tolerates a run without list: then no row is touched.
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

    // A batch has ended; its statistic (StatisticText) is shown next.
    virtual void BatchFinished(const QString& statistic) { Q_UNUSED(statistic); }

    // The scheduler of a batch has done its last call into the host; its thread ends now.
    virtual void BatchEnded() {}

    // Stores the status text in the row's record and shows it in the row's first column.
    void SetRowStatus(InputRows* list, int row, const QString& status);

    // A batch begins: clears the stop flag, the counters and the status of each of the batch's rows.
    void ResetForBatch(InputRows& list, const std::vector<int>& batchRows);

    // A run's progress in its row: "%3d %%", or "N/A" for -1.
    void ShowProgress(InputRows* list, int row, int percent);

protected:
    // A run's percentage arrived for its row (before the row shows it).
    virtual void RowProgress(int row, int percent)
    {
        Q_UNUSED(row);
        Q_UNUSED(percent);
    }
    // The row's status text changed: refresh what shows it.
    virtual void RowStatusChanged(InputRows& list, int row) = 0;

private:
    HostState m_state;
};

// "%3d %%" of the percentage, or "N/A" for -1 ("  7 %").
QString FormatProgressText(int percent);
