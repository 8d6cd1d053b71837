// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Screen rectangle of a slot's output window; all zero = the window's default place.
struct SlotRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
};

// Where the output windows of slot k (from 0) open first: the host window's normal rectangle moved 110 pixels
// right and 50 down, its right edge then reduced by 180 and its bottom by 300, and that moved by 20·k pixels
// right and 40·k down, so that the windows of parallel runs overlap like cards. A host window too small for
// that gives an empty rectangle: the windows then open at their default place.
SlotRect SlotRectangle(const SlotRect& hostWindow, int slot);
