// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/WakeSignal.h"

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

// The eventfd counter starts at zero and does not block. On failure m_fd is -1, and only the flag
// works.
WakeSignal::WakeSignal() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeSignal::~WakeSignal()
{
    if (m_fd >= 0) {
        close(m_fd);
    }
}

void WakeSignal::Raise()
{
    // The flag is stored before the write, so a thread woken by the descriptor already sees
    // IsRaised true.
    m_bRaised = true;
    if (m_fd >= 0) {
        const std::uint64_t one = 1;
        // Each Raise adds one to the counter and is retried only after EINTR; other write errors
        // are ignored. Nothing here reads the counter, so the descriptor stays readable.
        while (write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }
}

bool WakeSignal::IsRaised() const
{
    return m_bRaised.load();
}

} // namespace platform
