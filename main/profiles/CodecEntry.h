// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One entry of a codec list: what the box shows, the converter's codec name and the hint shown as the
// box's tooltip while the entry is chosen. A list ends with an entry whose display text is null.
struct CODEC_ENTRY
{
    const char16_t* pszDisplay;
    const char16_t* pszCodecName; // empty: no such stream
    const char16_t* pszHint;
};
