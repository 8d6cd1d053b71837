// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>
#include <sys/types.h>
#include <vector>

// What runs on this machine, read from /proc: for the tests that look whether a killed program's children
// have gone. Zombies do not count as running: whoever inherited them reaps them when it likes.
namespace testsupport {

// The live processes of a process group.
std::vector<pid_t> LiveGroupMembers(pid_t group);
// The live processes whose command line holds text (a test's own folder, say), the caller excepted.
std::vector<pid_t> LiveProcessesNaming(const QByteArray& text);
// Polls until done() holds or timeoutMs has passed, keeping the calling thread's Qt events flowing; the last
// answer of done().
bool WaitFor(const std::function<bool()>& done, int timeoutMs);
// Ends what is left of a group after a test (nothing when group is 0 or gone).
void KillGroup(pid_t group);

} // namespace testsupport
