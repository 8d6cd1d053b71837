#include "main/engine/CStartProg.h"

#include "common/platform/ChildProcess.h"
#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "common/platform/Utf8ChunkDecoder.h"
#include "main/engine/ConversionHost.h"
#include "main/engine/OutputSink.h"
#include "resources/MainIds.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr std::size_t kChunkBytes = 4095;
// How long a read waits before the runner looks whether the output window is still open.
constexpr int kWindowCheckMs = 100;
// How long a chunk waits for the text that follows at once.
constexpr int kGatherMs = 2;
// How many texts may be on their way to the window before the runner waits for it.
constexpr int kMaxQueuedTexts = 4;

} // namespace

CStartProg::~CStartProg()
{
    ReleaseHandles();
}

void CStartProg::Run(const std::shared_ptr<THREAD_PARAM>& run, Mode mode)
{
    ReleaseHandles();
    m_bAborted = 0;
    m_bLastReadFull = false;
    m_bTextError = false;
    m_csCommandLine = run->csCommandLine;
    m_aszArguments = run->aszArguments;
    m_csTitle = run->csTitle;
    m_pList = run->pList;
    m_nRow = run->nRow;
    m_pMainDlg = run->pMainDlg;

    const bool piped = m_child.OpenPipe();

    // One call into the UI thread opens the window, shows the command line as its first lines and, when the
    // child is about to start, marks the row "In Arbeit".
    m_pOutput = platform::CallOnUiThread([this, &run, mode, piped]() -> std::shared_ptr<IOutputSink> {
        if (m_pMainDlg == nullptr) {
            return nullptr;
        }
        std::shared_ptr<IOutputSink> output = m_pMainDlg->CreateOutputWindow(run, mode == Mode::Conversion);
        if (output) {
            output->SetTitle(m_csTitle);
            output->OnOutputText(m_csCommandLine);
            output->OnOutputText(QStringLiteral("\r\n\r\n"));
        }
        if (piped && m_pList != nullptr) {
            m_pMainDlg->SetRowStatus(m_pList, m_nRow, platform::LoadString(IDS_STATUS_WORKING));
        }
        return output;
    });
    m_bWindowOpen = m_pOutput != nullptr;

    if (!piped) {
        ReleaseWindow();
        platform::ShowMessageBox(QStringLiteral("Stdout pipe creation failed\n"));
        return;
    }
    if (StartChild() == 0) {
        ReleaseHandles();
        ReleaseWindow();
        // A row whose converter never ran has failed: the statistic, its icon and the end sound must say so.
        if (m_pList != nullptr && m_pMainDlg != nullptr) {
            m_pMainDlg->State().nErrors.fetch_add(1);
        }
        platform::ShowMessageBox(QStringLiteral("Create process failed with"));
        return;
    }

    bool succeeded = PumpOutput() == 1;
    ReleaseHandles();

    // The end in one call into the UI thread: the window's verdict, its auto-close, the counters and the row.
    platform::CallOnUiThread([this, &succeeded, mode]() {
        // Every text sent before has been shown by now: this call queues behind them. A window closed before
        // this answer aborted its run, however the output ended.
        if (m_pOutput && !m_pOutput->IsOpen()) {
            m_bAborted = 1;
        }
        const bool failedAtEnd = m_pOutput && m_pOutput->OnEndOfOutput() != 0;
        if (failedAtEnd || m_bTextError.load()) {
            succeeded = false;
        }
        if (m_pMainDlg != nullptr && m_pMainDlg->State().bAutoClose.load() != 0 && succeeded &&
            mode == Mode::Conversion && m_pOutput) {
            platform::PostToUiThread([output = m_pOutput]() { output->RequestClose(); });
        }
        if (m_pList != nullptr && m_pMainDlg != nullptr) {
            HostState& state = m_pMainDlg->State();
            int status = IDS_STATUS_FAILED;
            if (m_bAborted != 0) {
                state.nAborted.fetch_add(1);
                status = IDS_STATUS_ABORTED;
            } else if (succeeded) {
                state.nFinished.fetch_add(1);
                status = IDS_STATUS_FINISHED;
            } else {
                state.nErrors.fetch_add(1);
            }
            m_pMainDlg->SetRowStatus(m_pList, m_nRow, platform::LoadString(status));
        }
        m_pOutput.reset();
    });
}

int CStartProg::StartChild()
{
    const int error = m_child.Start(m_aszArguments);
    if (error != 0) {
        if (m_pList != nullptr) {
            const QString code =
                platform::LoadString(IDS_ERROR_CODE).replace(QLatin1String("%d"), platform::FormatInt(error));
            SetRowStatus(platform::LoadString(IDS_STATUS_FAILED) + u' ' + code);
        }
        return 0;
    }
    return 1;
}

int CStartProg::PumpOutput()
{
    // The child holds its own copy now; without closing ours the pipe would never report its end.
    if (!m_child.CloseWriteEnd()) {
        platform::ShowMessageBox(QStringLiteral("Closing handle failed"));
    }

    int result = 1;
    Utf8ChunkDecoder decoder;
    char buffer[kChunkBytes];
    for (;;) {
        const platform::ChildProcess::Wait waited = m_child.WaitForOutput(kWindowCheckMs);
        if (waited == platform::ChildProcess::Wait::Failed) {
            break;
        }
        if (waited == platform::ChildProcess::Wait::Timeout) {
            // Silence: a closed window still ends the run.
            if (!IsWindowOpen()) {
                Terminate();
                break;
            }
            continue;
        }
        bool ended = false;
        const std::size_t count = ReadChunk(buffer, &ended);
        if (count > 0) {
            if (!SendText(decoder.Decode(buffer, count))) {
                Terminate();
                break;
            }
        }
        if (ended) {
            break;
        }
    }
    if (m_bAborted == 0) {
        const QString rest = decoder.Flush();
        if (!rest.isEmpty()) {
            SendText(rest);
        }
        // Success is read from the text, but a converter that crashed has not finished, whatever it printed.
        if (WaitForChildExit() == ChildEnd::Signalled) {
            result = 0;
        }
    }
    return result;
}

std::size_t CStartProg::ReadChunk(char* buffer, bool* ended)
{
    // A converter writes its console text line by line. Waiting a moment before reading lets the lines that
    // follow at once join the same chunk, so that the window gets a handful of texts per run instead of one
    // per line. A full buffer says that more is waiting already: then the runner reads on at once, so that a
    // flood of output is never slowed to one buffer per pause.
    if (!m_bLastReadFull) {
        m_child.PauseUnlessEnded(kGatherMs);
    }
    const std::size_t count = m_child.Read(buffer, kChunkBytes, ended);
    m_bLastReadFull = count == kChunkBytes;
    return count;
}

bool CStartProg::SendText(const QString& text)
{
    // The window shows the texts in order without the runner waiting for each: only when a few are still on
    // their way does the runner wait, so that a window that cannot keep up slows the converter down instead
    // of piling up text. The answers (an "Error" line, a closed window) arrive with a delay of a text or so.
    if (platform::IsUiThread() || m_nTextsQueued.load() >= kMaxQueuedTexts) {
        platform::CallOnUiThread([this, &text]() { DeliverText(text); });
    } else {
        ++m_nTextsQueued;
        platform::PostToUiThread([this, text]() {
            DeliverText(text);
            --m_nTextsQueued;
        });
    }
    return m_bWindowOpen.load();
}

void CStartProg::DeliverText(const QString& text)
{
    if (!m_pOutput) {
        m_bWindowOpen = false;
        return;
    }
    if (m_pOutput->OnOutputText(text) > 0) {
        m_bTextError = true;
    }
    m_bWindowOpen = m_pOutput->IsOpen();
}

bool CStartProg::IsWindowOpen()
{
    return platform::CallOnUiThread([this]() { return m_pOutput && m_pOutput->IsOpen(); });
}

CStartProg::ChildEnd CStartProg::WaitForChildExit()
{
    // The output has ended, so the child is exiting: look again after 1, 2, 4 ... ms, at most every 100 ms,
    // and end it when its window is closed meanwhile.
    int delayMs = 1;
    for (;;) {
        switch (m_child.TryReap()) {
        case platform::ChildProcess::Exit::Exited:
            return ChildEnd::Exited;
        case platform::ChildProcess::Exit::Signalled:
            return ChildEnd::Signalled;
        case platform::ChildProcess::Exit::Running:
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        delayMs = std::min(delayMs * 2, kWindowCheckMs);
        if (delayMs == kWindowCheckMs && !IsWindowOpen()) {
            Terminate();
            return ChildEnd::Terminated;
        }
    }
}

void CStartProg::Terminate()
{
    m_bAborted = 1;
    m_child.Terminate();
}

void CStartProg::SetRowStatus(const QString& status)
{
    if (m_pMainDlg == nullptr) {
        return;
    }
    platform::CallOnUiThread([this, &status]() { m_pMainDlg->SetRowStatus(m_pList, m_nRow, status); });
}

void CStartProg::ReleaseWindow()
{
    // The window object belongs to the UI thread; the runner's reference ends there too.
    platform::CallOnUiThread([this]() { m_pOutput.reset(); });
}

void CStartProg::ReleaseHandles()
{
    m_child.Release();
}
