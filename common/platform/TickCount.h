// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds of a monotonic clock; only differences of two values mean anything.
std::uint64_t TickCountMs();

// Tests replace the clock; an empty function restores the real one.
void SetTickSource(std::function<std::uint64_t()> source);

} // namespace platform
