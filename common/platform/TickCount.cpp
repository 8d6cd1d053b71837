// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/TickCount.h"

#include <chrono>
#include <mutex>

namespace platform {
namespace {

std::mutex g_sourceMutex;
// The clock that tests install; while it is empty, the steady clock is used.
std::function<std::uint64_t()> g_source;

} // namespace

std::uint64_t TickCountMs()
{
    {
        std::lock_guard lock(g_sourceMutex);
        if (g_source) {
            // The source runs while the mutex is held, so it must not call TickCountMs or
            // SetTickSource itself, or it would lock the mutex again.
            return g_source();
        }
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The steady clock's epoch is unspecified, so only differences between two values are
    // meaningful.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SetTickSource(std::function<std::uint64_t()> source)
{
    std::lock_guard lock(g_sourceMutex);
    g_source = std::move(source);
}

} // namespace platform
