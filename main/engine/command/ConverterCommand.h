#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The converter's command line for one input file.
struct ConverterCommand
{
    bool bOk = false;      // false: an image series whose picture name does not end in digits
    QStringList arguments; // what the child gets: the converter path, then each argument as one element
    QString csDisplay;     // the same command as the output window shows it: "\"path\" -i \"in\" ... \"out\""
    QString csTitle;       // the input path, or for an image series the pattern path (the window's title)
};

// Puts together the converter path, the input part, the argument string of the batch and the output path.
//
// The argument string is split into arguments by the Windows command-line rules (SplitArgumentString),
// since the start dialog lets the user edit it as one text. The converter path, the input, pattern and
// output paths are inserted as single elements, never split, whatever characters they hold; a relative
// one that begins with "-" or holds a ":" gets "./" in front, so the converter can read it neither as an
// option nor as a protocol.
//
// With bBildserie not 0 the input part reads the numbered series the input file belongs to, over a colour
// source of crTransparent (0x00BBGGRR) in the size of the input picture (0x0 when it cannot be read), at
// dFramerate when that is greater than 0 (pattern rules: MakeImageSeriesPattern). A picture name without
// trailing digits gives bOk false: the file cannot be converted.
ConverterCommand ComposeCommandLine(const QString& converterPath, const QString& arguments, const QString& inputPath,
                                    const QString& outputPath, int bBildserie, std::uint32_t crTransparent,
                                    double dFramerate);
