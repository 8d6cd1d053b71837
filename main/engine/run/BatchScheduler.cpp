// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/BatchScheduler.h"

#include "common/platform/MessageBox.h"
#include "common/platform/TickCount.h"
#include "common/platform/UiThread.h"
#include "main/engine/command/ConverterCommand.h"
#include "main/engine/run/BatchTexts.h"
#include "main/engine/run/CStartProg.h"
#include "main/engine/run/CThreadParamArray.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/ConversionLauncher.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/SlotRect.h"
#include "main/input/InputRows.h"
#include "main/naming/DateCorrection.h"
#include "main/naming/FolderChain.h"
#include "main/naming/NamingSettings.h"
#include "main/naming/OutputFileTime.h"

#include <QtGlobal>

#include <chrono>

namespace {

// The longest a scheduler waits before it looks at its slots and the stop flag again.
constexpr std::chrono::milliseconds kPollInterval{500};

} // namespace

BatchScheduler::BatchScheduler(ConversionHost& host) : m_host(host) {}

BatchScheduler::~BatchScheduler()
{
    // The owner keeps the scheduler until the batch has ended (the main dialog refuses to close while one
    // runs): the runs' ends and the batch's end are handled on the UI thread, so waiting here for a running
    // batch could never end. Once it has ended, its thread has only to return.
    Q_ASSERT(!m_bActive.load());
    Stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool BatchScheduler::Start(std::unique_ptr<JOB_PARAM> job)
{
    HostState& state = m_host.State();
    if (!job || job->pList == nullptr || m_bActive.load() || state.nRunning.load() != 0) {
        return false;
    }
    if (m_thread.joinable()) {
        m_thread.join(); // the last batch's thread has posted its end; it only returns now
    }
    // Without a slot no row could ever start, and the batch would never end.
    job->nSlots = ClampSlotCount(job->nSlots, job->pLauncher ? job->pLauncher->MaxSlots() : kMaxSlots);
    m_bActive = true;
    state.nRunning = 1;
    m_host.EnableStartButtons(false);
    // A start from the start dialog does not pass the batch preparation: neither a stop nor the counts and
    // statuses of an earlier batch may carry over into this one.
    // Rows outside the batch (a retry of the failed ones) keep what their last batch said.
    m_host.ResetForBatch(*job->pList, job->anRows);
    // The slots' output windows start from where the main window stands now.
    m_thread = std::thread(&BatchScheduler::RunBatch, this, std::move(job), m_host.NormalWindowRect());
    return true;
}

void BatchScheduler::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_host.State().nStop = 1;
    }
    m_slotFreed.notify_all();
}

void BatchScheduler::RunBatch(std::unique_ptr<JOB_PARAM> job, SlotRect window)
{
    InputRows& rows = *job->pList;
    HostState& state = m_host.State();

    // The runs fail on their own when the folder cannot be made.
    const NamingSettings naming = ReadNamingSettings();
    CreateFolderChain(naming.csOutPath);

    if (job->pLauncher) {
        const QString refusal = job->pLauncher->CheckBeforeBatch(job->command.csConverterPath, rows);
        if (!refusal.isEmpty()) {
            EndRefusedBatch(refusal);
            return;
        }
    }

    CThreadParamArray slots;
    for (int k = 0; k < job->nSlots; ++k) {
        const std::shared_ptr<THREAD_PARAM> slot = slots.Add();
        slot->pList = &rows;
        slot->pMainDlg = &m_host;
        slot->nCorrection = job->nCorrection;
        slot->nChangeDate = naming.bChangeFileDate ? 1 : 0;
        slot->rcSlot = SlotRectangle(window, k);
        slot->pLauncher = job->pLauncher;
        // Hundreds of windows opening by themselves would bury the desktop; rows open theirs on demand.
        slot->bOpenWindow = job->nSlots <= kMaxSlots;
    }
    for (int k = 0; k < slots.Count(); ++k) {
        m_workers.push_back(std::make_unique<SlotWorker>());
    }

    std::int64_t totalKB = 0;
    for (const int row : job->anRows) {
        totalKB += rows.Row(row).nSizeKB;
    }
    const std::uint64_t startMs = platform::TickCountMs();
    std::int64_t doneKB = 0;

    for (const int row : job->anRows) {
        const EINGABE_DATEN& input = rows.Row(row);
        // The converter writes to the output's temporary; the run's end gives it its name.
        auto claim = std::make_shared<OutputClaim>(input.csOutputPath, input.bOverwrite);
        ConverterCommand command = ComposeCommandLine(job->command, input.csInputPath, claim->TemporaryPath());
        if (!command.bOk) {
            state.nErrors = 1; // an image series without numbers: set, not added
            break;
        }
        const int free = WaitForFreeSlot(slots);
        if (free < 0) {
            break;
        }
        THREAD_PARAM& slot = slots.At(free);
        if (slot.nRow != -1) {
            // A row counts as done when its slot is handed the next file.
            doneKB += rows.Row(slot.nRow).nSizeKB;
            const QString progress = FormatOverallProgress(doneKB, totalKB, platform::TickCountMs() - startMs);
            // Nothing to wait for: the text is shown in order, before the batch's last call.
            platform::PostToUiThread([host = &m_host, progress]() { host->SetStatusBarText(progress); });
        }
        slot.command = std::move(command);
        slot.nRow = row;
        slot.csOutputPath = input.csOutputPath;
        slot.pClaim = std::move(claim);
        slot.bIdle = 0;
        HandOver(*m_workers[static_cast<std::size_t>(free)], slots.Shared(free));
    }

    WaitUntilAllIdle(slots);
    EndWorkers();
    // Open output windows keep only weak links to the slots: releasing them here is safe.
    slots.RemoveAll();
    job.reset();
    // Every run's end has been handled (the slots are free): the counters are final, and the batch's end comes
    // behind them. From here on the thread only returns, so the UI thread may join it without waiting.
    platform::PostToUiThread([this]() { EndBatch(); });
}

void BatchScheduler::EndBatch()
{
    HostState& state = m_host.State();
    m_host.SetStatusBarText(QString());
    state.nRunning = 0;
    m_host.EnableStartButtons(true);
    if (state.bSound.load() != 0) {
        m_host.PlayEndSound(EndSoundId(state.nErrors.load()));
    }
    m_host.BatchFinished(
        StatisticText(state.nFinished.load(), state.nErrors.load(), state.nAborted.load(), state.nStop.load() != 0));
    // The statistic waits for its user; until it is answered the batch still runs (the window stays open).
    ShowStatistic(state);
    m_bActive = false;
    m_host.BatchEnded();
}

void BatchScheduler::EndRefusedBatch(const QString& message)
{
    platform::PostToUiThread([this, message]() {
        m_host.State().nRunning = 0;
        m_host.EnableStartButtons(true);
        platform::ShowMessageBox(message);
        m_bActive = false;
        m_host.BatchEnded();
    });
}

int BatchScheduler::WaitForFreeSlot(CThreadParamArray& slots)
{
    const HostState& state = m_host.State();
    for (;;) {
        const std::uint64_t seen = FreedCount();
        for (int k = 0; k < slots.Count(); ++k) {
            if (state.nStop.load() != 0) {
                return -1;
            }
            if (slots.At(k).bIdle.load() != 0) {
                return k;
            }
        }
        WaitForFreedSlot(seen, true);
    }
}

void BatchScheduler::WaitUntilAllIdle(CThreadParamArray& slots)
{
    for (;;) {
        const std::uint64_t seen = FreedCount();
        bool allIdle = true;
        for (int k = 0; k < slots.Count(); ++k) {
            allIdle = allIdle && slots.At(k).bIdle.load() != 0;
        }
        if (allIdle) {
            return;
        }
        WaitForFreedSlot(seen, false);
    }
}

void BatchScheduler::HandOver(SlotWorker& worker, const std::shared_ptr<THREAD_PARAM>& slot)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        worker.bHasFile = true;
    }
    if (!worker.thread.joinable()) {
        worker.thread = std::thread(&BatchScheduler::WorkerLoop, this, &worker, slot);
    } else {
        worker.wake.notify_one();
    }
}

void BatchScheduler::WorkerLoop(SlotWorker* worker, std::shared_ptr<THREAD_PARAM> slot)
{
    // One thread per slot for the whole batch: a run costs no thread of its own.
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            worker->wake.wait(lock, [worker]() { return worker->bHasFile || worker->bQuit; });
            if (!worker->bHasFile) {
                return;
            }
            worker->bHasFile = false;
        }
        RunOneFile(slot);
    }
}

void BatchScheduler::EndWorkers()
{
    // Every slot is idle: each worker waits for a file that will not come.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::unique_ptr<SlotWorker>& worker : m_workers) {
            worker->bQuit = true;
        }
    }
    for (const std::unique_ptr<SlotWorker>& worker : m_workers) {
        worker->wake.notify_one();
        if (worker->thread.joinable()) {
            worker->thread.join();
        }
    }
    m_workers.clear();
}

void BatchScheduler::RunOneFile(const std::shared_ptr<THREAD_PARAM>& slot)
{
    CStartProg runner;
    // The worker goes on at once; the slot is free again only when the run's end has been handled on the UI
    // thread, so that its row and the counters are final before the slot's next file or the batch's end.
    runner.Run(slot, CStartProg::Mode::Conversion, [this, slot](bool) { FinishRun(*slot); });
}

void BatchScheduler::FinishRun(THREAD_PARAM& slot)
{
    // The run's end has moved a finished output onto its name, and removed the temporary of any other run:
    // only a placed output is there to be dated.
    if (slot.pClaim && slot.pClaim->IsPlaced() && slot.nChangeDate != 0) {
        const DateTime modified = slot.pList->Row(slot.nRow).dtModified;
        SetOutputFileTime(slot.csOutputPath, CorrectedDate(modified, slot.nCorrection));
    }
    slot.pClaim.reset();
    slot.bIdle = 1;
    SignalSlotFreed();
}

void BatchScheduler::SignalSlotFreed()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nFreedCount;
    }
    m_slotFreed.notify_all();
}

std::uint64_t BatchScheduler::FreedCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nFreedCount;
}

void BatchScheduler::WaitForFreedSlot(std::uint64_t seenCount, bool wakeOnStop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_slotFreed.wait_for(lock, kPollInterval, [this, seenCount, wakeOnStop]() {
        return m_nFreedCount != seenCount || (wakeOnStop && m_host.State().nStop.load() != 0);
    });
}
