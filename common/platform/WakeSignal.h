// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

namespace platform {

// A flag that one thread raises and another thread's wait on descriptors sees at once: a thread blocked in
// poll() on Fd() wakes when the flag is raised, without timed wakeups to look. Once raised it stays raised.
// Raise and IsRaised may be called from any thread.
class WakeSignal
{
public:
    WakeSignal();
    ~WakeSignal();

    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    void Raise();
    bool IsRaised() const;
    // Readable once raised; -1 when the system gave no descriptor (IsRaised still works then).
    int Fd() const { return m_fd; }

private:
    int m_fd;
    std::atomic<bool> m_bRaised{false};
};

} // namespace platform
