// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

namespace platform {

// The programs a process starts must not outlive it, however it ends (a crash, SIGKILL, the end of the
// session): a converter that runs on writes into files the next session converts again, and a cluster's job
// step holds its nodes until its end.
//
// A parent-death signal cannot do it: it reaches only the started program, never what that program starts in
// turn, and it follows the thread that started the program, so a child of a worker thread would be signalled
// when the thread ends, long before the process. The guard is a small process instead, forked once at the
// start: it holds one end of a socket whose other end only this process holds, and learns from it which
// process groups the started programs lead. When that socket reports its end, this process has gone, and the
// guard ends every group still known to it: SIGTERM first (a cluster client cancels its job step on it, a
// converter closes its files), SIGKILL after kChildGuardGraceMs for whatever is left, then it ends itself.

inline constexpr int kChildGuardGraceMs = 2500;

// Starts the guard. To be called once, at the start of main, while the process has a single thread (the
// fork copies nothing that could be caught in another thread's lock). False when the system refused; the
// started programs are then unguarded, as before.
bool StartChildGuard();

// The guard's socket, or -1 when none runs. Read by the start of a child before it runs its program.
int ChildGuardDescriptor();

// Tells the guard that group now leads a started program. Only system calls: safe in a child between its
// clone and its exec.
void GuardChildGroup(int guardFd, pid_t group);

// Tells the guard that the group's leader has ended. Called before the leader is reaped: until then its id
// cannot be given to another process, so the guard never signals a stranger's group.
void ReleaseChildGroup(pid_t group);

} // namespace platform
