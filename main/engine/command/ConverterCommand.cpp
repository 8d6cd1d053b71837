// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ConverterCommand.h"

#include "common/platform/Numbers.h"
#include "main/engine/command/ImageSeriesPattern.h"

namespace {

// A path the converter could take for an option or a protocol gets "./" in front when it is relative.
QString SafePath(const QString& path)
{
    // A path is relative when it is not empty and does not start with "/".
    const bool relative = !path.isEmpty() && !path.startsWith(u'/');
    // For example "-out.mp4" becomes "./-out.mp4" and "a:b.mkv" becomes "./a:b.mkv", while "/x:y"
    // and "out.mp4" stay unchanged.
    if (relative && (path.startsWith(u'-') || path.contains(u':'))) {
        return QStringLiteral("./") + path;
    }
    return path;
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString Hex2(std::uint32_t value)
{
    // Only the lowest byte is used, as two upper-case hex digits; 0x0A gives "0A".
    return QString::number(value & 0xFF, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

// The argument list and the display text are built side by side: program, inputs, the batch's
// arguments, then the output last.
ConverterCommand ComposeCommandLine(const BatchCommand& batch, const QString& inputPath, const QString& outputPath)
{
    ConverterCommand command;
    command.arguments.append(batch.csConverterPath);
    command.csDisplay = Quoted(batch.csConverterPath);

    if (batch.bBildserie != 0) {
        const ImageSeriesPattern pattern = MakeImageSeriesPattern(inputPath);
        if (!pattern.bValid) {
            // A name that gives no series pattern yields a default-constructed command, and bOk is
            // not set to true.
            return ConverterCommand{};
        }
        const QSize size = ReadPictureSize(inputPath);
        // Bytes are taken from the lowest up, so 0x00BBGGRR is written as RRGGBB; 0x00FF8000 gives
        // "color=c=0x0080FF", followed by the picture's size.
        const QString colorSource = QStringLiteral("color=c=0x") + Hex2(batch.crTransparent) +
                                    Hex2(batch.crTransparent >> 8) + Hex2(batch.crTransparent >> 16) +
                                    QStringLiteral(":s=") + platform::FormatInt(size.width()) + u'x' +
                                    platform::FormatInt(size.height());
        const QString start = platform::FormatInt(pattern.nStartNumber);
        const QString patternPath = SafePath(pattern.csPatternPath);

        // The colour source is the first input, and the series is overlaid on it.
        command.arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-filter_complex")
                          << QStringLiteral("overlay=shortest=1") << QStringLiteral("-i") << colorSource
                          << QStringLiteral("-start_number") << start;
        command.csDisplay += QStringLiteral(" -f lavfi  -filter_complex \"overlay=shortest=1\" -i ") + colorSource +
                             QStringLiteral(" -start_number ") + start;
        // The frame rate goes before the series' "-i" so that it applies to that input; a rate of
        // 0 or less is left out.
        if (batch.dFramerate > 0) {
            const QString rate = platform::FormatFixed(batch.dFramerate, 2);
            command.arguments << QStringLiteral("-framerate") << rate;
            command.csDisplay += QStringLiteral(" -framerate ") + rate;
        }
        command.arguments << QStringLiteral("-i") << patternPath;
        command.csDisplay += QStringLiteral(" -i ") + Quoted(patternPath);
        command.csTitle = patternPath;
    } else {
        const QString input = SafePath(inputPath);
        command.arguments << QStringLiteral("-i") << input;
        command.csDisplay += QStringLiteral(" -i ") + Quoted(input);
        // The title keeps the path as given, without the "./" prefix.
        command.csTitle = inputPath;
    }

    // The batch's arguments sit between the inputs and the output path.
    command.arguments += batch.arguments.List();
    command.csDisplay += batch.arguments.Text();

    const QString output = SafePath(outputPath);
    command.arguments.append(output);
    command.csDisplay += u' ' + Quoted(output);
    command.bOk = true;
    return command;
}
