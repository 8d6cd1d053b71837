// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MediaFiles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace testmedia {

QString FfmpegPath()
{
    // Empty when no ffmpeg is found on PATH.
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

bool MakeMedia(const QString& path, const QString& lavfiSource, const QStringList& extraArguments)
{
    QProcess converter;
    converter.setProcessChannelMode(QProcess::MergedChannels);
    // Only errors are printed, outputs are overwritten, stdin is never read, and the input is the
    // lavfi source. The extra arguments go between the input and the output path.
    converter.start(FfmpegPath(), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                              QStringLiteral("-i"), lavfiSource} +
                                      extraArguments + QStringList{path});
    // Success needs all of these: finishing within 20 seconds, a normal exit with code 0, and the
    // output file existing. A missing executable never finishes, so the result is false.
    return converter.waitForFinished(20000) && converter.exitStatus() == QProcess::NormalExit &&
           converter.exitCode() == 0 && QFile::exists(path);
}

} // namespace testmedia
