#include "engine/CStartProg.h"

#include "engine/ConversionHost.h"
#include "engine/OutputSink.h"
#include "engine/Utf8ChunkDecoder.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UiThread.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kStatusFinished = 207;
constexpr int kStatusWorking = 208;
constexpr int kStatusFailed = 209;
constexpr int kErrorCodeText = 210;
constexpr int kStatusAborted = 219;

constexpr std::size_t kChunkBytes = 4095;
// How long a read waits before the runner looks whether the output window is still open.
constexpr int kWindowCheckMs = 100;
// How long a chunk waits for the text that follows at once.
constexpr int kGatherMs = 2;
// How many texts may be on their way to the window before the runner waits for it.
constexpr int kMaxQueuedTexts = 4;

// The file actions and attributes of one spawn, released on every path.
class SpawnSetup
{
public:
    SpawnSetup()
    {
        m_actionsError = posix_spawn_file_actions_init(&m_actions);
        m_attrError = posix_spawnattr_init(&m_attr);
    }
    ~SpawnSetup()
    {
        if (m_actionsError == 0) {
            posix_spawn_file_actions_destroy(&m_actions);
        }
        if (m_attrError == 0) {
            posix_spawnattr_destroy(&m_attr);
        }
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Output and errors into the pipe, input from /dev/null, nothing else inherited; default signal handling
    // and an empty signal mask, whatever the calling thread has. Returns 0 or an error code.
    int Prepare(int outputFd)
    {
        if (m_actionsError != 0) {
            return m_actionsError;
        }
        if (m_attrError != 0) {
            return m_attrError;
        }
        int error = posix_spawn_file_actions_adddup2(&m_actions, outputFd, STDOUT_FILENO);
        if (error == 0) {
            error = posix_spawn_file_actions_adddup2(&m_actions, outputFd, STDERR_FILENO);
        }
        if (error == 0) {
            error = posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        if (error == 0) {
            error = posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
        }
#endif
        sigset_t signals;
        sigemptyset(&signals);
        if (error == 0) {
            error = posix_spawnattr_setsigmask(&m_attr, &signals);
        }
        sigaddset(&signals, SIGPIPE);
        if (error == 0) {
            error = posix_spawnattr_setsigdefault(&m_attr, &signals);
        }
        if (error == 0) {
            error = posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        }
        return error;
    }

    const posix_spawn_file_actions_t* Actions() const
    {
        return &m_actions;
    }
    const posix_spawnattr_t* Attributes() const
    {
        return &m_attr;
    }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attr;
    int m_actionsError;
    int m_attrError;
};

void CloseDescriptor(int& fd)
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

} // namespace

CStartProg::~CStartProg()
{
    ReleaseHandles();
}

void CStartProg::Run(const std::shared_ptr<THREAD_PARAM>& run, Mode mode)
{
    ReleaseHandles();
    m_bAborted = 0;
    m_bTextError = false;
    m_csCommandLine = run->csCommandLine;
    m_aszArguments = run->aszArguments;
    m_csTitle = run->csTitle;
    m_pList = run->pList;
    m_nRow = run->nRow;
    m_pMainDlg = run->pMainDlg;

    // Close-on-exec from the start: a child of a parallel run must never hold this pipe open.
    int pipeEnds[2];
    const bool piped = pipe2(pipeEnds, O_CLOEXEC) == 0;
    if (piped) {
        m_hReadPipe = pipeEnds[0];
        m_hWritePipe = pipeEnds[1];
    }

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
            m_pMainDlg->SetRowStatus(m_pList, m_nRow, platform::LoadString(kStatusWorking));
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
        platform::ShowMessageBox(QStringLiteral("Create process failed with"));
        return;
    }

    bool succeeded = PumpOutput() == 1;
    ReleaseHandles();

    // The end in one call into the UI thread: the window's verdict, its auto-close, the counters and the row.
    platform::CallOnUiThread([this, &succeeded, mode]() {
        // Every text sent before has been shown by now: this call queues behind them.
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
            int status = kStatusFailed;
            if (m_bAborted != 0) {
                state.nAborted.fetch_add(1);
                status = kStatusAborted;
            } else if (succeeded) {
                state.nFinished.fetch_add(1);
                status = kStatusFinished;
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
    const int error = SpawnChild();
    if (error != 0) {
        if (m_pList != nullptr) {
            const QString code =
                platform::LoadString(kErrorCodeText).replace(QLatin1String("%d"), platform::FormatInt(error));
            SetRowStatus(platform::LoadString(kStatusFailed) + u' ' + code);
        }
        return 0;
    }
    return 1;
}

int CStartProg::SpawnChild()
{
    if (m_aszArguments.isEmpty() || m_aszArguments.first().isEmpty()) {
        return ENOENT;
    }
    std::vector<QByteArray> storage;
    storage.reserve(static_cast<std::size_t>(m_aszArguments.size()));
    for (const QString& argument : m_aszArguments) {
        storage.push_back(QFile::encodeName(argument));
    }
    // The program is taken as the path it is, never searched for. Checking it first gives a missing program
    // its error code even where a failed exec would only show as the child's exit status.
    if (access(storage.front().constData(), X_OK) != 0) {
        return errno;
    }
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    for (QByteArray& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    SpawnSetup setup;
    if (const int error = setup.Prepare(m_hWritePipe); error != 0) {
        return error;
    }
    pid_t child = 0;
    if (const int error = posix_spawn(&child, argv.front(), setup.Actions(), setup.Attributes(), argv.data(), environ);
        error != 0) {
        return error;
    }
    m_hProcess = child;
    return 0;
}

int CStartProg::PumpOutput()
{
    // The child holds its own copy now; without closing ours the pipe would never report its end.
    if (close(m_hWritePipe) != 0) {
        platform::ShowMessageBox(QStringLiteral("Closing handle failed"));
    }
    m_hWritePipe = -1;

    int result = 1;
    Utf8ChunkDecoder decoder;
    char buffer[kChunkBytes];
    for (;;) {
        pollfd ready{m_hReadPipe, POLLIN, 0};
        const int polled = poll(&ready, 1, kWindowCheckMs);
        if (polled < 0 && errno != EINTR) {
            break;
        }
        if (polled <= 0) {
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
    // per line. The wait asks for no event but the end of the output: the lines arriving meanwhile do not
    // wake the runner, and the end is never waited for.
    pollfd end{m_hReadPipe, 0, 0};
    while (poll(&end, 1, kGatherMs) < 0 && errno == EINTR) {
    }
    *ended = false;
    for (;;) {
        const ssize_t count = read(m_hReadPipe, buffer, kChunkBytes);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            *ended = true;
            return 0;
        }
        return static_cast<std::size_t>(count);
    }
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
    while (m_hProcess != 0) {
        int status = 0;
        const pid_t reaped = waitpid(m_hProcess, &status, WNOHANG);
        if (reaped == m_hProcess) {
            m_hProcess = 0;
            return WIFSIGNALED(status) ? ChildEnd::Signalled : ChildEnd::Exited;
        }
        if (reaped < 0 && errno != EINTR) {
            m_hProcess = 0;
            return ChildEnd::Exited;
        }
        if (reaped < 0) {
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        delayMs = std::min(delayMs * 2, kWindowCheckMs);
        if (delayMs == kWindowCheckMs && !IsWindowOpen()) {
            Terminate();
            return ChildEnd::Terminated;
        }
    }
    return ChildEnd::Exited;
}

void CStartProg::Terminate()
{
    m_bAborted = 1;
    if (m_hProcess == 0) {
        return;
    }
    kill(m_hProcess, SIGKILL);
    while (waitpid(m_hProcess, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_hProcess = 0;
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
    CloseDescriptor(m_hReadPipe);
    CloseDescriptor(m_hWritePipe);
    if (m_hProcess != 0) {
        kill(m_hProcess, SIGKILL);
        while (waitpid(m_hProcess, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_hProcess = 0;
    }
}
