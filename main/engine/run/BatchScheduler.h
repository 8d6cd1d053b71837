// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CThreadParamArray;
class ConversionHost;

// Runs a batch: a scheduler thread walks through the rows in list order and hands each file to the first free
// slot; each slot runs one converter child at a time on a worker thread of its own, which waits for the slot's
// next file between runs and ends with the batch. A slot is free again when its run's end has been handled
// on the UI thread, and is used at once: that handling wakes the scheduler, which never waits longer than
// 500 ms per look. When all rows are handed out (or a stop or an image series without numbers ended the walk)
// and every slot is free again, the scheduler posts the batch's end: the end sound, the statistic and the
// last call. Threads of a batch reach the host only through the UI thread (ConversionHost.h says how).
class BatchScheduler
{
public:
    explicit BatchScheduler(ConversionHost& host);
    // Keep the scheduler until its batch has ended (IsActive false): the runs' ends and the batch's end are
    // handled on the UI thread, which must not wait for the batch's threads.
    ~BatchScheduler();

    BatchScheduler(const BatchScheduler&) = delete;
    BatchScheduler& operator=(const BatchScheduler&) = delete;

    // UI thread: starts the batch. Refused (false, nothing changes) while a batch or the rename batch runs,
    // so that nothing is ever started twice.
    bool Start(std::unique_ptr<JOB_PARAM> job);

    // "Konvertierungen beenden": no further file is started; running conversions go on.
    void Stop();

    // From Start until the batch's end has been handled on the UI thread (after its statistic was answered).
    bool IsActive() const { return m_bActive.load(); }

private:
    // A slot's worker thread and its hand-over; the flags are guarded by m_mutex.
    struct SlotWorker
    {
        std::thread thread;
        std::condition_variable wake;
        bool bHasFile = false; // the slot record holds a file to run
        bool bQuit = false;    // the batch has ended
    };

    // window: the main window's normal position, read on the UI thread at the start.
    void RunBatch(std::unique_ptr<JOB_PARAM> job, SlotRect window);
    // UI thread: the status bar, the running flag, the start buttons, the end sound, the statistic, and the
    // host's BatchEnded last.
    void EndBatch();
    // The launcher refused the batch before its first start: the message, and the batch ends without a
    // statistic, as nothing ran.
    void EndRefusedBatch(const QString& message);
    void HandOver(SlotWorker& worker, const std::shared_ptr<THREAD_PARAM>& slot);
    void WorkerLoop(SlotWorker* worker, std::shared_ptr<THREAD_PARAM> slot);
    void EndWorkers();
    int WaitForFreeSlot(CThreadParamArray& slots);
    void WaitUntilAllIdle(CThreadParamArray& slots);
    void RunOneFile(const std::shared_ptr<THREAD_PARAM>& slot);
    // UI thread, when the run's end is handled: a finished run's output, in place by now, gets its date; then
    // the slot is free.
    void FinishRun(THREAD_PARAM& slot);
    void SignalSlotFreed();
    std::uint64_t FreedCount();
    void WaitForFreedSlot(std::uint64_t seenCount, bool wakeOnStop);

    ConversionHost& m_host;
    std::thread m_thread;
    std::vector<std::unique_ptr<SlotWorker>> m_workers; // one per slot; used by the scheduler thread only
    std::atomic<bool> m_bActive{false};
    std::mutex m_mutex;
    std::condition_variable m_slotFreed;
    std::uint64_t m_nFreedCount = 0; // runs ended so far; guarded by m_mutex
};
