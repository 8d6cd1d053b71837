// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Rate modes, one table per panel. The same value means different things in the two panels (3 is constant
// bitrate in panel 143 and constrained quality in panel 144), so a mode is always read by its panel.
struct RATE_MODE
{
    const char16_t* pszDisplay;
    std::int32_t nModus;
    const char16_t* pszHint; // null in the panel-143 table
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
    {u"Variable Bitrate", mode143::kVariableBitrate, nullptr},
    {u"Konstanter Qualitätsmodus", mode143::kConstantQuality, nullptr},
    {u"Konstante Bitrate", mode143::kConstantBitrate, nullptr},
}};

// Box "Modus" of panel 144 (control 2101), in box order.
inline constexpr std::array<RATE_MODE, 4> g_rateModes144{{
    {u"Variable Bitrate", mode144::kVariableBitrate, u"Es wird nur die Bitrate verwendet."},
    {u"Konstanter Qualitätsmodus", mode144::kConstantQuality,
     u"Es wird nur der Qualitätswert (CRF) verwendet.\nCRF=4 bis 63.\nKleinere Werte bedeuten bessere Qualität."},
    {u"Eingeschränkter Qualitätsmodus", mode144::kConstrainedQuality,
     u"Es wird der Qualitätswert (CRF) verwendet.\nDie erzeugte Bitrate bleibt unter der im Dialog angegebenen "
     u"Bitrate.\nCRF=4 bis 63.\nKleinere Werte bedeuten bessere Qualität."},
    {u"Konstante Bitrate", mode144::kConstantBitrate, u"Es wird nur die Bitrate verwendet."},
}};
