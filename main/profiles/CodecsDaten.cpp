// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/CodecsDaten.h"

std::unique_ptr<CODECS_DATEN> NewCodecsDaten()
{
    // Value-initialisation zeroes every field, the arrays and the list references included.
    return std::make_unique<CODECS_DATEN>();
}
