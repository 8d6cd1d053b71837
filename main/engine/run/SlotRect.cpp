// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/SlotRect.h"

SlotRect SlotRectangle(const SlotRect& hostWindow, int slot)
{
    // Slot 2 gives dx 150 and dy 130, so the host window (0,0,1000,800) becomes (150,130,970,630).
    const std::int32_t dx = 110 + 20 * slot;
    const std::int32_t dy = 50 + 40 * slot;
    return SlotRect{hostWindow.left + dx, hostWindow.top + dy, hostWindow.right + dx - 180,
                    hostWindow.bottom + dy - 300};
}
