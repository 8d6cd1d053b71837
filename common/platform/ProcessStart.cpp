// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/ProcessStart.h"

#include "common/platform/ChildGuard.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// What the child runs on until its program replaces it: a few plain system calls deep.
constexpr std::size_t kChildStackBytes = 32 * 1024;
// Where the system cannot close a range of descriptors at once (before Linux 5.9): the highest one closed.
constexpr int kMaxClosedDescriptor = 65536;

struct StartRequest
{
    const char* program;
    char* const* argv;
    int outputFd;
    int guardFd;               // the child guard's socket, -1 without one
    std::atomic<int> error{0}; // written by the child when a step fails; shared memory until the exec
};

// The child shares the parent's memory, stack frames and thread storage until its exec, while the parent's
// thread waits: it may only make system calls (no lock, no allocation, no sanitizer bookkeeping).
[[noreturn]] __attribute__((no_sanitize("address", "undefined"))) void Fail(StartRequest* request)
{
    request->error.store(errno != 0 ? errno : ECHILD, std::memory_order_relaxed);
    _exit(127);
}

__attribute__((no_sanitize("address", "undefined"))) void Redirect(StartRequest* request, int target)
{
    if (request->outputFd == target) {
        // Already in place; only its close-on-exec flag must go.
        if (fcntl(target, F_SETFD, 0) != 0) {
            Fail(request);
        }
    } else if (dup2(request->outputFd, target) < 0) {
        Fail(request);
    }
}

__attribute__((no_sanitize("address", "undefined"))) int ChildMain(void* data)
{
    auto* request = static_cast<StartRequest*>(data);
    // A group of its own, led by the child: ending the group ends whatever the program starts, too.
    if (setpgid(0, 0) != 0) {
        Fail(request);
    }
    // Known to the guard before the program runs: should this process die from now on, the group ends too.
    GuardChildGroup(request->guardFd, getpid());
    Redirect(request, STDOUT_FILENO);
    Redirect(request, STDERR_FILENO);
    const int input = open("/dev/null", O_RDONLY);
    if (input < 0) {
        Fail(request);
    }
    if (input != STDIN_FILENO) {
        if (dup2(input, STDIN_FILENO) < 0) {
            Fail(request);
        }
        close(input);
    }
    if (syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, 0) != 0) {
        rlimit limit{};
        const rlim_t highest = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : kMaxClosedDescriptor;
        for (int fd = STDERR_FILENO + 1; fd < kMaxClosedDescriptor && static_cast<rlim_t>(fd) < highest; ++fd) {
            close(fd);
        }
    }
    // Every signal arrives blocked. A handler of the parent's must never run in this shared memory, so each
    // caught signal goes back to its default before anything is unblocked; SIGPIPE too, which the parent
    // may ignore but a converter writing into a closed pipe must die of.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal == SIGKILL || signal == SIGSTOP) {
            continue;
        }
        struct sigaction action = {};
        if (sigaction(signal, nullptr, &action) != 0) {
            continue; // one the C library keeps for itself
        }
        const bool caught = action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
        if (caught || (signal == SIGPIPE && action.sa_handler != SIG_DFL)) {
            action = {};
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            sigaction(signal, &action, nullptr);
        }
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(request->program, request->argv, environ);
    Fail(request);
}

} // namespace

int StartProcess(const char* program, char* const argv[], int outputFd, pid_t* child)
{
    // posix_spawn maps a fresh stack for every child and unmaps it afterwards; the unmapping makes the system
    // flush the address translations on every processor that runs one of this program's threads, which
    // doubled the processor time a start costs the front end. The child runs on this frame's stack instead:
    // the calling thread waits (CLONE_VFORK) until the child's program has replaced it or the child has gone.
    alignas(16) unsigned char stack[kChildStackBytes];
    StartRequest request{program, argv, outputFd, ChildGuardDescriptor()};
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = clone(&ChildMain, stack + sizeof stack, CLONE_VM | CLONE_VFORK | SIGCHLD, &request);
    const int cloneError = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0) {
        return cloneError;
    }
    if (const int error = request.error.load(std::memory_order_relaxed); error != 0) {
        ReleaseChildGroup(pid);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return error;
    }
    *child = pid;
    return 0;
}

} // namespace platform
