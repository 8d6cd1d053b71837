// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct HARDWARE_ENCODER;

// One entry of a codec list: the string numbers of what the box shows and of the hint shown as the box's
// tooltip while the entry is chosen, and the converter's codec name. A list ends with an entry whose display
// number is 0. A graphics card's entry names its encoder, whose format and interface fill both texts.
struct CODEC_ENTRY
{
    int nDisplay;
    const char16_t* pszCodecName; // empty: no such stream
    int nHint;
    const HARDWARE_ENCODER* pCard = nullptr;
};
