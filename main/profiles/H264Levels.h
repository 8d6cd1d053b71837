// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// H.264 levels of box "Level" (control 1059, panel 109), in box order; the value is the level times ten.
struct H264_LEVEL
{
    const char16_t* pszDisplay;
    std::int32_t nLevel;
};

// Selected when a record's level is not in the table.
inline constexpr std::int32_t kFallbackLevel = 31;

inline constexpr std::array<H264_LEVEL, 15> g_h264Levels{{
    {u"1.1  (max 352 x 288 / 7.5fps)", 11},
    {u"1.2  (max 352 x 288 / 15fps)", 12},
    {u"1.3  (max 320 x 240 / 40fps)", 13},
    {u"2.0  (max 352 x 288 / 30fps)", 20},
    {u"2.1  (max 352 x 576 / 25fps)", 21},
    {u"2.2  (max 720 x 480 / 15fps)", 22},
    {u"3.0  (max 720 x 576 / 25fps)", 30},
    {u"3.1  (max 1280 x 720 / 30fps)", 31},
    {u"3.2  (max 1280 x 1024 / 42.2fps)", 32},
    {u"4.0  (max 1920 x 1080 / 30fps)", 40},
    {u"4.1  (max 1920 x 1080 / 30fps)", 41},
    {u"4.2  (max 2048 x 1080 / 60fps)", 42},
    {u"5.0  (max 3672 x 1536 / 26.7fps)", 50},
    {u"5.1  (max 4096 x 2160 / 28.5fps)", 51},
    {u"5.2  (max 4096 x 2160 / 60fps)", 52},
}};
