#pragma once

#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ConversionHost;

// Runs a batch: a scheduler thread walks through the rows in list order and hands each file to the first free
// slot; each slot runs one converter child at a time on a worker thread of its own, which waits for the slot's
// next file between runs and ends with the batch. A slot that becomes free is used at once: a finishing
// worker wakes the scheduler, which never waits longer than 500 ms per look.
// When all rows are handed out (or a stop or an image series without numbers ended the walk) and every slot is
// idle again, the scheduler shows the statistic and has the end sound played. Threads of a batch reach the
// host only through calls into the UI thread.
class BatchScheduler
{
public:
    explicit BatchScheduler(ConversionHost& host);
    // Keep the scheduler until its batch has ended (IsActive false): the batch's threads call into the UI
    // thread, which must not be blocked on them.
    ~BatchScheduler();

    BatchScheduler(const BatchScheduler&) = delete;
    BatchScheduler& operator=(const BatchScheduler&) = delete;

    // UI thread: starts the batch. Refused (false, nothing changes) while a batch or the rename batch runs,
    // so that nothing is ever started twice.
    bool Start(std::unique_ptr<JOB_PARAM> job);

    // "Konvertierungen beenden": no further file is started; running conversions go on.
    void Stop();

    // From Start until the scheduler has made its last call into the host.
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

    void RunBatch(std::unique_ptr<JOB_PARAM> job);
    void HandOver(SlotWorker& worker, const std::shared_ptr<THREAD_PARAM>& slot);
    void WorkerLoop(SlotWorker* worker, std::shared_ptr<THREAD_PARAM> slot);
    void EndWorkers();
    int WaitForFreeSlot(CThreadParamArray& slots);
    void WaitUntilAllIdle(CThreadParamArray& slots);
    void RunOneFile(const std::shared_ptr<THREAD_PARAM>& slot);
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
