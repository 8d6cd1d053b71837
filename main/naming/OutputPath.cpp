// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputPath.h"

#include "common/platform/Numbers.h"
#include "common/platform/PathHelpers.h"
#include "main/naming/DateCorrection.h"
#include "main/naming/OutputName.h"
#include "main/naming/WholeFolderPart.h"

QString PictureSizeText(int width, int height)
{
    // The parts are joined with "x", for example 1920 and 1080 give "1920x1080".
    return platform::FormatInt(width) + u'x' + platform::FormatInt(height);
}

QString OutputFolder(const QString& outPath, const QString& inputPath)
{
    return outPath.isEmpty() ? WholeFolderPart(inputPath) : outPath;
}

QString ComposeOutputPath(const NamingSettings& naming, const ProfileOutput& profile, bool renameMode,
                          const QString& inputPath, const DateTime& modified, int correctionSeconds)
{
    // The correction is applied before naming, so the date-mode name part shows the corrected
    // date.
    const DateTime date = CorrectedDate(modified, correctionSeconds);
    QString folder = OutputFolder(naming.csOutPath, inputPath);
    QString extension = profile.csExtension;
    // Rename mode overrides both the OutPath setting and the profile's extension. mid(1) drops the
    // extension's leading character, so the "." added below is not doubled.
    if (renameMode) {
        folder = WholeFolderPart(inputPath);
        extension = GetExtension(inputPath).mid(1);
    }
    QString path = ComposeOutputName(folder, naming.rule, inputPath, date, profile.csSizeText);
    if (!profile.bVideo && !profile.bAudio && !renameMode) {
        // This is a literal placeholder that is not expanded here. A picture profile gives, for
        // example, "dir/clip_%04d.jpg".
        path += QStringLiteral("_%04d");
    }
    if (!extension.isEmpty()) {
        path += u'.';
        path += extension;
    }
    return path;
}
