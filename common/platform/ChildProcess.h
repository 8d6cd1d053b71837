// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/WakeSignal.h"

#include <QStringList>

#include <chrono>
#include <cstddef>
#include <sys/types.h>

namespace platform {

// One program started from an argument list, never through a shell: its standard output and standard error
// share one pipe that the parent reads, its standard input is /dev/null, it inherits no other descriptor and
// starts with default signal handling in a process group of its own. The object owns the pipe and the child:
// whatever happens, the descriptors are closed and the child is reaped (ended first, with everything it
// started, if it still runs) when the object goes.
class ChildProcess
{
public:
    enum class Exit {
        Running,   // not reaped yet
        Exited,    // ended by itself (or was never started)
        Signalled, // ended by a signal it did not catch, a crash among them
    };
    enum class Wait {
        Readable, // output (or its end) is there to read
        Woken,    // the wake signal was raised first
        Failed,
    };

    static constexpr int kDefaultGraceMs = 500;

    ChildProcess() = default;
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Creates the pipe; false when the system refuses one.
    bool OpenPipe();

    // Starts arguments[0] with the pipe as its output. The program is taken as the path it is, never searched
    // for. Returns 0 or the system error code (ENOENT for an empty list or a missing program).
    int Start(const QStringList& arguments);

    // Closes the parent's copy of the pipe's write end after a start: without that the pipe never reports
    // the end of the output. False when the system reported a failure (the descriptor is gone either way).
    bool CloseWriteEnd();

    // Waits for output, or until wake is raised; no timed wakeups meanwhile.
    Wait WaitForOutput(const WakeSignal& wake) const;

    // Sleeps up to delay unless the output has ended meanwhile: lets text that follows at once join the
    // next read. Output arriving meanwhile does not cut the pause short.
    void PauseUnlessEnded(std::chrono::microseconds delay) const;

    // How many bytes the pipe holds before a writing child has to wait (once the pipe is open).
    std::size_t PipeBytes() const;

    // Reads what is there, at most size bytes. Returns the count; 0 with *ended set at the end of the output.
    std::size_t Read(char* buffer, std::size_t size, bool* ended);

    // Reaps the child if it has ended; never blocks.
    Exit TryReap();

    // Waits until the child has ended and reaps it; Running when wake was raised first.
    Exit WaitForExit(const WakeSignal& wake);

    // Ends the child and everything it started (its process group: SIGTERM, then SIGKILL once the child has
    // gone or after the grace time, half a second unless set) and reaps it; nothing happens when none runs.
    void Terminate();
    // A child that must pass a stop on before it ends (a scheduler's client) gets longer.
    void SetTerminateGrace(int graceMs) { m_nGraceMs = graceMs; }

    // Closes the pipe and ends the child if it still runs.
    void Release();

    bool IsRunning() const { return m_pid != 0; }
    pid_t Pid() const { return m_pid; }

private:
    bool HasEnded() const;
    void WaitForEnd(int timeoutMs) const;

    int m_readFd = -1;
    int m_writeFd = -1;
    pid_t m_pid = 0;  // 0 until the child has started, and again once it has been reaped
    int m_pidFd = -1; // readable once the child has ended; -1 where the system has none
    int m_nGraceMs = kDefaultGraceMs;
};

} // namespace platform
