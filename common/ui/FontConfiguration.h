// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's font configuration is read once per process, the first time a window measures a text: dozens
// of configuration files, a good part of the time to the first painted window. None of it needs the window
// system, so a program starts the reading before its Qt application exists and lets it run while the
// application connects to the display.
namespace ui {

// Starts the reading in a thread of its own; a second call does nothing.
void StartFontConfiguration();

// Waits until the reading has ended; returns at once when it was never started. Call it before the first
// window is built, so that the window does not read the configuration a second time meanwhile.
void FinishFontConfiguration();

} // namespace ui
