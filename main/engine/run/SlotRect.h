#pragma once

#include "main/engine/run/THREAD_PARAM.h"

// Where the output windows of slot k (from 0) open first: the host window's normal rectangle moved 110 pixels
// right and 50 down, its right edge then reduced by 180 and its bottom by 300, and that moved by 20·k pixels
// right and 40·k down, so that the windows of parallel runs overlap like cards. A host window too small for
// that gives an empty rectangle: the windows then open at their default place.
SlotRect SlotRectangle(const SlotRect& hostWindow, int slot);
