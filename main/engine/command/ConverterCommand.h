// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/BatchCommand.h"

#include <QString>
#include <QStringList>

// The converter's command line for one input file.
struct ConverterCommand
{
    bool bOk = false;      // false: an image series whose picture name does not end in digits
    QStringList arguments; // what the child gets: the converter path, then each argument as one element
    QString csDisplay;     // the same command as the output window shows it: "\"path\" -i \"in\" ... \"out\""
    QString csTitle;       // the input path, or for an image series the pattern path (the window's title)
};

// Puts together the batch's converter path, the input part, the batch's arguments and the output path.
//
// The batch's arguments are taken as they are, element by element, and their text as it is for the shown
// command line. The converter path, the input, pattern and output paths are inserted as single elements,
// never split, whatever characters they hold; a relative one that begins with "-" or holds a ":" gets "./"
// in front, so the converter can read it neither as an option nor as a protocol.
//
// With bBildserie not 0 the input part reads the numbered series the input file belongs to, over a colour
// source of crTransparent (0x00BBGGRR) in the size of the input picture (0x0 when it cannot be read), at
// dFramerate when that is greater than 0 (pattern rules: MakeImageSeriesPattern). A picture name without
// trailing digits gives bOk false: the file cannot be converted.
ConverterCommand ComposeCommandLine(const BatchCommand& batch, const QString& inputPath, const QString& outputPath);
