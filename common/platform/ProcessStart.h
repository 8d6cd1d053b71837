// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

namespace platform {

// Starts program (a path, never searched for) with argv and the current environment, in a process group of
// its own, with outputFd as its standard output and standard error, /dev/null as its standard input, no other
// descriptor, default handling of every signal it catches or of SIGPIPE, and no signal blocked. Returns 0 and
// the child's id, or the system error code of the step that failed (the exec's among them); a child that
// failed before its program ran has been reaped. Where the child guard runs, the child's group is known to
// it before the program runs; whoever reaps the child tells the guard first (ReleaseChildGroup).
int StartProcess(const char* program, char* const argv[], int outputFd, pid_t* child);

} // namespace platform
