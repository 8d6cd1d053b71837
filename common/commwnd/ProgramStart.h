// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

#include <sys/types.h>

// Starts a program without a shell: arguments[0] is the program file (used as it is, no search in PATH),
// the rest its arguments. The program inherits the environment and the working folder. A thread of its own
// waits for the program's end, so that no finished child is left behind, and then calls onEnd (from that
// thread) when given. Returns the new process id, or 0 when the program could not be started.
pid_t StartProgram(const QStringList& arguments, std::function<void(pid_t)> onEnd = {});
