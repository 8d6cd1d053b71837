// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/ChildProcess.h"

#include "common/platform/ChildGuard.h"
#include "common/platform/ProcessStart.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// How long a terminated child may take to close its files before it is killed.
constexpr std::chrono::milliseconds kTerminatePoll{5};
// The pipe's capacity: what a converter may write ahead of its reader (at most the size the system allows an
// unprivileged user by default).
constexpr int kPipeBytes = 1024 * 1024;
// Where the system cannot report a child's end or a raised wake signal on a descriptor: the longest pause
// between two looks.
constexpr int kFallbackPollMs = 100;

// Waits until fd reports events or the wake signal is raised. Returns the events seen on fd, 0 when woken,
// -1 on failure.
int PollWithWake(int fd, short events, const WakeSignal& wake)
{
    pollfd fds[2] = {{fd, events, 0}, {wake.Fd(), POLLIN, 0}};
    // Without a wake descriptor the raised flag is looked at between bounded pauses.
    const int limit = wake.Fd() < 0 ? kFallbackPollMs : -1;
    for (;;) {
        if (wake.IsRaised()) {
            return 0;
        }
        const int polled = poll(fds, 2, limit);
        if (polled < 0 && errno != EINTR) {
            return -1;
        }
        if (polled > 0 && fds[0].revents != 0) {
            return fds[0].revents;
        }
    }
}

void CloseDescriptor(int& fd)
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

} // namespace

ChildProcess::~ChildProcess()
{
    Release();
}

bool ChildProcess::OpenPipe()
{
    Release();
    // Close-on-exec from the start: a child started meanwhile by another thread must never hold this pipe.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    m_readFd = ends[0];
    m_writeFd = ends[1];
    // Room for a flood: the reader waits a moment between reads to gather lines, and a converter writing fast
    // goes on writing meanwhile instead of waiting for a full pipe. Where the system refuses, the pipe keeps
    // its default size.
    fcntl(m_writeFd, F_SETPIPE_SZ, kPipeBytes);
    return true;
}

int ChildProcess::Start(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.first().isEmpty() || m_writeFd < 0) {
        return ENOENT;
    }
    std::vector<QByteArray> storage;
    storage.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments) {
        storage.push_back(QFile::encodeName(argument));
    }
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    for (QByteArray& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = StartProcess(argv.front(), argv.data(), m_writeFd, &child); error != 0) {
        return error;
    }
    m_pid = child;
    // The child's end as a descriptor, so that waiting for it takes no timed looks. Kernels before 5.3 have
    // none: the waits then look at intervals. It is close-on-exec from the start.
    m_pidFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    return 0;
}

bool ChildProcess::CloseWriteEnd()
{
    const int fd = m_writeFd;
    m_writeFd = -1;
    return fd < 0 || close(fd) == 0;
}

ChildProcess::Wait ChildProcess::WaitForOutput(const WakeSignal& wake) const
{
    const int events = PollWithWake(m_readFd, POLLIN, wake);
    if (events < 0) {
        return Wait::Failed;
    }
    return events == 0 ? Wait::Woken : Wait::Readable;
}

void ChildProcess::PauseUnlessEnded(std::chrono::microseconds delay) const
{
    // Asking for no event but the hang-up: the lines arriving meanwhile do not wake the caller.
    pollfd end{m_readFd, 0, 0};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>(std::chrono::nanoseconds(delay - seconds).count())};
    while (ppoll(&end, 1, &timeout, nullptr) < 0 && errno == EINTR) {
    }
}

std::size_t ChildProcess::PipeBytes() const
{
    const int bytes = m_readFd < 0 ? -1 : fcntl(m_readFd, F_GETPIPE_SZ);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : std::size_t{64 * 1024};
}

std::size_t ChildProcess::Read(char* buffer, std::size_t size, bool* ended)
{
    *ended = false;
    for (;;) {
        const ssize_t count = read(m_readFd, buffer, size);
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

ChildProcess::Exit ChildProcess::TryReap()
{
    while (m_pid != 0) {
        if (!HasEnded()) {
            return Exit::Running;
        }
        // Its group leaves the guard while the ended child still holds its id.
        ReleaseChildGroup(m_pid);
        int status = 0;
        const pid_t reaped = waitpid(m_pid, &status, 0);
        if (reaped == m_pid) {
            m_pid = 0;
            CloseDescriptor(m_pidFd);
            return WIFSIGNALED(status) ? Exit::Signalled : Exit::Exited;
        }
        if (reaped < 0 && errno == EINTR) {
            continue;
        }
        m_pid = 0; // not our child any more: nothing left to reap
        CloseDescriptor(m_pidFd);
        return Exit::Exited;
    }
    return Exit::Exited;
}

ChildProcess::Exit ChildProcess::WaitForExit(const WakeSignal& wake)
{
    if (m_pidFd >= 0 && m_pid != 0) {
        // Readable at once when the child has ended already.
        const int events = PollWithWake(m_pidFd, POLLIN, wake);
        if (events == 0) {
            return Exit::Running;
        }
        // Reaped below; a failed wait looks at intervals.
    }
    // Without the descriptor: look again after 1, 2, 4 ... ms, at most every 100 ms.
    int delayMs = 1;
    for (;;) {
        const Exit exit = TryReap();
        if (exit != Exit::Running) {
            return exit;
        }
        if (wake.IsRaised()) {
            return Exit::Running;
        }
        pollfd woken{wake.Fd(), POLLIN, 0};
        poll(&woken, 1, delayMs);
        delayMs = std::min(delayMs * 2, kFallbackPollMs);
    }
}

void ChildProcess::WaitForEnd(int timeoutMs) const
{
    // The descriptor turns readable when the child has ended, without reaping it.
    pollfd ended{m_pidFd, POLLIN, 0};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&ended, 1, static_cast<int>(left.count())) >= 0 || errno != EINTR) {
            return;
        }
    }
}

bool ChildProcess::HasEnded() const
{
    // Looks without reaping: until it is reaped, the child's id stays its group's and cannot be given to
    // another process, so the signals below never reach a stranger.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0) {
        if (errno != EINTR) {
            return true;
        }
    }
    return info.si_pid == m_pid;
}

void ChildProcess::Terminate()
{
    if (m_pid == 0) {
        return;
    }
    // The whole group: a converter behind a wrapper script is the script's child. First the polite signal,
    // so that each can close its files; once the child itself has gone, or after a short grace time, the one
    // that cannot be caught, for whatever is left.
    kill(-m_pid, SIGTERM);
    if (m_pidFd >= 0) {
        WaitForEnd(m_nGraceMs);
    } else {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nGraceMs);
        while (!HasEnded() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(kTerminatePoll);
        }
    }
    kill(-m_pid, SIGKILL);
    ReleaseChildGroup(m_pid);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = 0;
    CloseDescriptor(m_pidFd);
}

void ChildProcess::Release()
{
    CloseDescriptor(m_readFd);
    CloseDescriptor(m_writeFd);
    Terminate();
}

} // namespace platform
