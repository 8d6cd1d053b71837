// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sounds at the end of a batch, resources "WAVE", declared once apart from the window ids.
inline constexpr int IDR_WAVE_DONE = 140;   // end of a batch without errors
inline constexpr int IDR_WAVE_ERRORS = 141; // end of a batch with errors
