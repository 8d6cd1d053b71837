// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/ArgumentList.h"

#include <QString>

#include <cstdint>

// What a batch runs for each of its files: the converter with the batch's arguments, and the values that make
// the input part of an image series. Built once when the batch starts (BuildArguments, the converter path
// from the settings) or by the start dialog from its edited text, and carried unchanged to the scheduler,
// which puts each file's command together from it (ComposeCommandLine).
struct BatchCommand
{
    QString csConverterPath;         // setting "Path" of "FFMPEG"
    ArgumentList arguments;          // the same for every file; the text begins with a blank
    std::int32_t bBildserie = 0;     // "Eingabedatei ist eine Bildserie"; 0 when the panel has none
    std::uint32_t crTransparent = 0; // colour behind an image series (0x00BBGGRR); 0 when the panel has none
    double dFramerate = 0;           // frame rate of the panel, for the input part of an image series
};
