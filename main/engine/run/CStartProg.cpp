// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/CStartProg.h"

#include "common/platform/ArgumentSplitter.h"
#include "common/platform/ChildProcess.h"
#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/ConversionLauncher.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/OutputExists.h"
#include "main/engine/run/OutputSink.h"
#include "main/engine/run/RunOutput.h"
#include "resources/MainStringIds.h"

#include <algorithm>
#include <chrono>

namespace {

// The most one read takes from the pipe.
constexpr std::size_t kReadBytes = 64 * 1024;
// How long a read waits for the text that follows: at most one display frame, which the window's repaints
// wait anyway, so the wait shows no later while a converter's bursts of lines (its header, its stream list,
// its output) come in fewer reads, each of which wakes the runner and the window. A converter that writes
// fast would fill the pipe meanwhile and wait for the runner: the pause is cut to the time in which it fills
// a quarter of the pipe at the pace at which it wrote the last read's bytes, and no read waits at all while
// reads come back full.
constexpr std::chrono::microseconds kGatherMax{16000};
constexpr std::chrono::microseconds kGatherMin{100};

} // namespace

CStartProg::CStartProg(std::size_t maxPendingBytes) : m_nMaxPendingBytes(maxPendingBytes), m_aReadBuffer(kReadBytes) {}

CStartProg::~CStartProg()
{
    ReleaseHandles();
}

void CStartProg::Run(const std::shared_ptr<THREAD_PARAM>& run, Mode mode, RunEnd::Handler onEnd)
{
    ReleaseHandles();
    m_bAborted = 0;
    m_nPeakPendingBytes = 0;
    m_pLauncher = run->pLauncher;
    m_aszArguments = run->command.arguments;
    m_csCommandLine = run->command.csDisplay;
    if (m_pLauncher) {
        // The window shows what really runs.
        m_aszArguments = m_pLauncher->LaunchArguments(run->command.arguments);
        m_csCommandLine = JoinArgumentString(m_pLauncher->Prefix()) + u' ' + run->command.csDisplay;
    }
    m_csTitle = run->command.csTitle;
    m_csOutputPath = run->csOutputPath;
    m_pClaim = mode == Mode::Conversion ? run->pClaim : nullptr;
    m_pList = run->pList;
    m_nRow = run->nRow;
    m_pMainDlg = run->pMainDlg;

    const bool piped = m_child.OpenPipe();

    // The one call that waits for the UI thread: the run needs its window before its program starts. It opens
    // the window, reads the command line as the run's first text (the window shows it as its first lines) and,
    // when the child is about to start, marks the row "In Arbeit". The run's record of its console text lives
    // there from now on: the channel feeds it, and the run's end reads the verdict from it.
    platform::CallOnUiThread([this, &run, &onEnd, mode, piped]() {
        std::shared_ptr<IOutputSink> window;
        if (m_pMainDlg != nullptr) {
            window = m_pMainDlg->CreateOutputWindow(run, mode == Mode::Conversion);
        }
        if (window) {
            window->SetTitle(m_csTitle);
        }
        auto output = std::make_shared<RunOutput>(window, m_pMainDlg, m_pList, m_nRow, RunOwnPaths(*run));
        if (mode == Mode::Conversion) {
            output->JudgeLengthOf(run->command.arguments);
        }
        output->OnOutputText(m_csCommandLine);
        output->OnOutputText(QStringLiteral("\r\n\r\n"));
        if (piped && m_pList != nullptr && m_pMainDlg != nullptr) {
            m_pMainDlg->SetRowStatus(m_pList, m_nRow, platform::LoadString(IDS_STATUS_WORKING));
        }
        m_pChannel = OutputChannel::Open(
            window, [output](QStringView text) { output->OnOutputText(text); }, m_nMaxPendingBytes);
        m_pEnd = std::make_shared<RunEnd>(window, m_pChannel, output, m_pMainDlg, m_pList, m_nRow,
                                          mode == Mode::Conversion, std::move(onEnd));
        m_pEnd->SetOutputClaim(m_pClaim);
    });

    if (!piped) {
        m_pChannel.reset();
        m_pEnd->PostNotStarted(QString(), false, platform::LoadString(IDS_PIPE_FAILED));
        return;
    }
    // One writer per output: an output that another batch writes is left to it, and the row is not run.
    if (m_pClaim && m_pClaim->Claim() != OutputClaim::Result::Claimed) {
        ReleaseHandles();
        m_pChannel.reset();
        m_pEnd->PostRefused(m_pClaim->FailureText());
        return;
    }
    const int error = StartChild();
    if (error != 0) {
        ReleaseHandles();
        m_pChannel.reset();
        const QString code =
            platform::LoadString(IDS_ERROR_CODE).replace(QLatin1String("%d"), platform::FormatInt(error));
        m_pEnd->PostNotStarted(platform::LoadString(IDS_STATUS_FAILED) + u' ' + code, true,
                               platform::LoadString(IDS_START_FAILED));
        return;
    }

    const bool succeeded = PumpOutput() == 1;
    ReleaseHandles();
    // The converter has ended; its window may still be taking the last texts, and the end queues up behind them.
    m_nPeakPendingBytes = m_pChannel->PeakPendingBytes();
    m_pChannel.reset();

    // A conversion whose output is gone (its folder removed during the run, say) has not converted anything,
    // however well its console text reads.
    // The claim alone leaves an empty temporary: only what the converter wrote counts.
    const bool outputMissing = mode == Mode::Conversion && m_pList != nullptr &&
                               !(m_pClaim ? m_pClaim->HasOutput() : OutputExists(m_csOutputPath));
    m_pEnd->PostFinished(m_bAborted != 0, succeeded, outputMissing);
}

int CStartProg::StartChild()
{
    m_child.SetTerminateGrace(m_pLauncher ? m_pLauncher->TerminateGraceMs() : platform::ChildProcess::kDefaultGraceMs);
    return m_child.Start(m_aszArguments);
}

int CStartProg::PumpOutput()
{
    // The child holds its own copy now; without closing ours the pipe would never report its end.
    if (!m_child.CloseWriteEnd()) {
        platform::PostMessageBox(platform::LoadString(IDS_CLOSE_PIPE_FAILED));
    }

    int result = 1;
    // The first read comes soon after the first output, and the pace it finds sets the pause after it.
    m_pause = kGatherMin;
    m_nGatherBytes = m_child.PipeBytes() / 4;
    // The waits end at once when the window closes: a silent converter is ended then, too.
    const platform::WakeSignal& windowClosed = m_pChannel->Closed();
    for (;;) {
        const platform::ChildProcess::Wait waited = m_child.WaitForOutput(windowClosed);
        if (waited == platform::ChildProcess::Wait::Failed) {
            break;
        }
        m_readyAt = std::chrono::steady_clock::now();
        // Beyond the bound of text waiting for the window, reading waits for it, and never reads more than
        // fits below the bound.
        const std::size_t room =
            waited == platform::ChildProcess::Wait::Woken ? 0 : m_pChannel->WaitForRoom(kReadBytes);
        if (room == 0) {
            Terminate();
            break;
        }
        bool ended = false;
        const std::size_t count = ReadChunk(room, &ended);
        if (count > 0 && !m_pChannel->Put(m_aReadBuffer.data(), count)) {
            Terminate();
            break;
        }
        if (ended) {
            break;
        }
    }
    if (m_bAborted == 0) {
        m_pChannel->PutEnd();
        // Success is read from the text, but a converter that crashed has not finished, whatever it printed.
        switch (m_child.WaitForExit(windowClosed)) {
        case platform::ChildProcess::Exit::Signalled:
            result = 0;
            break;
        case platform::ChildProcess::Exit::Running: // its window was closed meanwhile
            Terminate();
            break;
        case platform::ChildProcess::Exit::Exited:
            break;
        }
    }
    return result;
}

std::size_t CStartProg::ReadChunk(std::size_t size, bool* ended)
{
    // A converter writes its console text line by line. Waiting a moment before reading lets the lines that
    // follow at once join the same read, so that the window gets a handful of texts per run instead of one
    // per line, and the converter's writes go into the pipe without waking the runner each time.
    if (m_pause.count() > 0) {
        m_child.PauseUnlessEnded(m_pause);
    }
    const std::size_t count = m_child.Read(m_aReadBuffer.data(), std::min(size, m_aReadBuffer.size()), ended);
    // The bytes read came in since the output was found waiting (and the pause after): their pace.
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_readyAt);
    if (count == size) {
        m_pause = std::chrono::microseconds(0); // more is waiting already
    } else {
        // The time in which the converter fills a quarter of the pipe at that pace.
        const double fill = static_cast<double>(took.count()) * static_cast<double>(m_nGatherBytes) /
                            static_cast<double>(std::max<std::size_t>(count, 1));
        m_pause = std::chrono::microseconds(static_cast<long long>(
            std::clamp(fill, static_cast<double>(kGatherMin.count()), static_cast<double>(kGatherMax.count()))));
    }
    return count;
}

void CStartProg::Terminate()
{
    m_bAborted = 1;
    m_child.Terminate();
}

void CStartProg::ReleaseHandles()
{
    m_child.Release();
}
