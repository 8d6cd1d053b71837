// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/HostState.h"
#include "main/engine/run/OutputSink.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <QString>

#include <memory>

class InputRows;

// The contract between the threads of a run or batch (the scheduler, the slots' workers, the version query's
// thread) and the UI thread, which owns the host, the rows and every window. These threads change none of
// them: they only read the batch's rows (which nobody changes while a batch runs) and share the counters and
// flags of HostState, atomic words, with the UI thread.
//
// One call waits for the UI thread (platform::CallOnUiThread): a run opens its output window, shows the command
// line in it and marks its row "In Arbeit", as it needs the window before its program starts.
//
// Everything else is posted (platform::PostToUiThread) and handled there in the order posted; the thread goes
// on at once:
// - the console text on its way to the run's record of it (OutputChannel to RunOutput, which hands the lines
//   and the percentage to the output window; only beyond a bound of waiting text does reading wait until the
//   UI thread has taken some), the overall progress in the status bar, and the message box of a pipe that
//   cannot be closed;
// - a run's end (RunEnd), behind its last text: the verdict of the run's record, the window's auto-close, the
//   counters and the row's status; then the batch deletes an aborted run's output or dates the output, and only then is
//   the slot free again, which wakes the scheduler;
// - a run that could not start: its row's status and error, its window released, and the message box of a
//   missing pipe or program, which waits for its user on the UI thread before the slot is free again;
// - the batch's end, once every slot is free: the status bar, the running flag, the start buttons, the end
//   sound, BatchFinished, the statistic (a message box that waits for its user) and BatchEnded, in this order
//   and in one call; a batch that its launcher refused before any start ends with the refusal's message box
//   instead of the end sound and the statistic. The scheduler's thread has then only to return.
// The main window's position, from which the slots' output windows start, is read on the UI thread when the
// batch starts. A posted call holds copies or shared records, never a worker's stack or a runner; the host and
// the scheduler it calls outlive the batch, which ends only with BatchEnded.
//
// So a busy or blocked UI thread holds up no thread but one opening a window (and a converter only once the
// bound of waiting text is reached); the UI thread in turn must never wait for a batch's threads, which need it
// for their windows and whose slots it frees.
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

    // The last of a batch: its statistic has been answered, and its scheduler thread has nothing left to do.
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
