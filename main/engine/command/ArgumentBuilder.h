// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/BatchCommand.h"
#include "main/profiles/PanelValues.h"

// The part of the converter's command line that is the same for every file of a batch, built once when
// the batch starts, with what the scheduler needs besides it for each file.
struct BatchArguments
{
    bool bAccepted = false; // false: the codec keyword is not one the builder knows
    // The arguments (their text begins with a blank, each fragment with one) and the image-series values;
    // the converter path is left to the caller. Empty when not accepted.
    BatchCommand command;
};

// Builds the arguments from the values of the shown settings panel (classic, VP8 or extended) and the
// thread count (setting "Threads"). Texts are read leniently and locale-free ("44,1" reads 44); a value
// whose control the panel lacks keeps its default ("Video" and "Audio" checked, everything else 0 or empty).
// The extended panel follows the extended rules, the other panels the classic ones; keywords and extensions
// compare without regard to case.
//
// A codec keyword the classic rules do not know refuses the batch: this function itself shows message 203
// "Codec ist unerlaubt" (through platform::ShowMessageBox) and returns bAccepted false.
BatchArguments BuildArguments(const PanelValues& panel, int threadCount);
