// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/ChildGuard.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// One message: a group joins (+) or leaves (-) the guarded ones. Sent whole on a packet socket, so that the
// messages of several threads and children never mix.
struct GuardMessage
{
    std::int32_t joins;
    std::int32_t group;
};

// More groups than any batch runs at once; a group beyond them stays unguarded rather than overwrite one.
constexpr int kMaxGroups = 4096;
// How often the guard looks whether the signalled groups have gone.
constexpr int kLookMs = 20;

std::atomic<int> g_guardFd{-1};

__attribute__((no_sanitize("address", "undefined"))) void Send(int fd, bool joins, pid_t group)
{
    const GuardMessage message{joins ? 1 : 0, static_cast<std::int32_t>(group)};
    // Never blocks and never raises SIGPIPE: a guard that has gone must not stop a start or a reap. The plain
    // system call: a child between its clone and its exec must not enter a sanitizer's wrapper.
    while (syscall(SYS_sendto, fd, &message, sizeof message, MSG_NOSIGNAL | MSG_DONTWAIT, nullptr, 0) < 0 &&
           errno == EINTR) {
    }
}

bool AnyAlive(const pid_t* groups, int count)
{
    for (int k = 0; k < count; ++k) {
        if (groups[k] != 0 && kill(-groups[k], 0) == 0) {
            return true;
        }
    }
    return false;
}

void Signal(const pid_t* groups, int count, int signal)
{
    for (int k = 0; k < count; ++k) {
        if (groups[k] != 0) {
            kill(-groups[k], signal);
        }
    }
}

// The guard's whole life: collects the groups until the program has gone, then ends them.
[[noreturn]] void GuardMain(int fd)
{
    // It must stay for its program's end: the hang-up of a closed session or terminal, an interrupt typed
    // there and a termination sent to the program's group all leave it alone. Job control must not stop it.
    for (const int ignored : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2}) {
        signal(ignored, SIG_IGN);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    prctl(PR_SET_NAME, "kestrix-guard", 0, 0, 0);
    // Holds nothing of its program's but the socket: a pipe read by whoever started the program sees its end
    // when the program ends, not when the guard does.
    const int devNull = open("/dev/null", O_RDWR);
    for (int target = 0; target <= 2 && devNull >= 0; ++target) {
        dup2(devNull, target);
    }
    if (fd != 3) {
        dup2(fd, 3);
        fd = 3;
    }
    if (syscall(SYS_close_range, 4, ~0U, 0) != 0) {
        for (int other = 4; other < 65536; ++other) {
            close(other);
        }
    }

    static pid_t groups[kMaxGroups] = {};
    int count = 0;
    for (;;) {
        GuardMessage message{};
        const ssize_t got = recv(fd, &message, sizeof message, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got != static_cast<ssize_t>(sizeof message)) {
            break; // the program has gone (or the socket failed, which comes to the same)
        }
        const pid_t group = message.group;
        if (group <= 1) {
            continue;
        }
        if (message.joins != 0) {
            int free = -1;
            for (int k = 0; k < count && free < 0; ++k) {
                free = groups[k] == 0 ? k : -1;
            }
            if (free < 0 && count < kMaxGroups) {
                free = count++;
            }
            if (free >= 0) {
                groups[free] = group;
            }
        } else {
            for (int k = 0; k < count; ++k) {
                if (groups[k] == group) {
                    groups[k] = 0;
                }
            }
        }
    }

    Signal(groups, count, SIGTERM);
    // A stopped program would take the termination only when continued.
    Signal(groups, count, SIGCONT);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kChildGuardGraceMs);
    while (AnyAlive(groups, count) && std::chrono::steady_clock::now() < giveUp) {
        poll(nullptr, 0, kLookMs);
    }
    Signal(groups, count, SIGKILL);
    _exit(0);
}

} // namespace

bool StartChildGuard()
{
    if (g_guardFd.load() >= 0) {
        return true;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        return false;
    }
    const pid_t guard = fork();
    if (guard < 0) {
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    if (guard == 0) {
        close(ends[0]);
        GuardMain(ends[1]);
    }
    close(ends[1]);
    g_guardFd.store(ends[0]);
    // Nobody waits for the guard: it ends after its program, whose end makes it a child of another.
    return true;
}

int ChildGuardDescriptor()
{
    return g_guardFd.load(std::memory_order_relaxed);
}

__attribute__((no_sanitize("address", "undefined"))) void GuardChildGroup(int guardFd, pid_t group)
{
    if (guardFd >= 0) {
        Send(guardFd, true, group);
    }
}

void ReleaseChildGroup(pid_t group)
{
    if (const int fd = g_guardFd.load(std::memory_order_relaxed); fd >= 0) {
        Send(fd, false, group);
    }
}

} // namespace platform
