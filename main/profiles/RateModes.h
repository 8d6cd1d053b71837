// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/MainStringIds.h"

#include <array>
#include <cstdint>

// Rate modes, one table per panel. The same value means different things in the two panels (3 is constant
// bitrate in panel 143 and constrained quality in panel 144), so a mode is always read by its panel.
// The box entry and the hint are string numbers (RateModeText, CodecModeHint); a hint that names the CRF range
// has it as %1.
struct RATE_MODE
{
    int nDisplay;
    std::int32_t nModus;
    int nHint; // 0 in the panel-143 table
    bool bCrfRange = false;
};

namespace mode143 {
inline constexpr std::int32_t kVariableBitrate = 1;
inline constexpr std::int32_t kConstantQuality = 2;
inline constexpr std::int32_t kConstantBitrate = 3;
inline constexpr std::int32_t kFallback = kConstantQuality; // shown when a record's mode is not in the table
} // namespace mode143

namespace mode144 {
inline constexpr std::int32_t kVariableBitrate = 1;
inline constexpr std::int32_t kConstantQuality = 2;
inline constexpr std::int32_t kConstrainedQuality = 3;
inline constexpr std::int32_t kConstantBitrate = 4;
} // namespace mode144

// Box "Modus" of panel 143 (control 1068), in box order.
inline constexpr std::array<RATE_MODE, 3> g_rateModes143{{
    {IDS_MODE_VARIABLE_BITRATE, mode143::kVariableBitrate, 0},
    {IDS_MODE_CONSTANT_QUALITY, mode143::kConstantQuality, 0},
    {IDS_MODE_CONSTANT_BITRATE, mode143::kConstantBitrate, 0},
}};

// Box "Modus" of panel 144 (control 2101), in box order.
inline constexpr std::array<RATE_MODE, 4> g_rateModes144{{
    {IDS_MODE_VARIABLE_BITRATE, mode144::kVariableBitrate, IDS_HINT_MODE_BITRATE},
    {IDS_MODE_CONSTANT_QUALITY, mode144::kConstantQuality, IDS_HINT_MODE_CONSTANT_QUALITY, true},
    {IDS_MODE_CONSTRAINED_QUALITY, mode144::kConstrainedQuality, IDS_HINT_MODE_CONSTRAINED_QUALITY, true},
    {IDS_MODE_CONSTANT_BITRATE, mode144::kConstantBitrate, IDS_HINT_MODE_BITRATE},
}};
