// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/EINGABE_DATEN.h"

#include <limits>

std::int32_t SizeInKB(std::uint64_t bytes)
{
    // Rounds up without forming bytes + 1023, which could wrap near the top of the 64-bit range:
    // 1025 bytes gives 1 + 1 = 2 KB, 0 bytes gives 0.
    const std::uint64_t kb = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    // A count above the int32 maximum is clamped to that maximum instead of wrapping to a negative
    // size.
    return static_cast<std::int32_t>(kb > kMax ? kMax : kb);
}
