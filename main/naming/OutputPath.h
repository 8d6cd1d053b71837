// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"
#include "main/naming/NamingSettings.h"
#include "main/naming/ProfileOutput.h"

#include <QString>

// The size text of a picture size: "%dx%d".
QString PictureSizeText(int width, int height);

// The folder an output is written to: the output folder setting, or the input's own folder when that is empty
// (a bare name would land in whatever folder the program was started from).
QString OutputFolder(const QString& outPath, const QString& inputPath);

// The complete output path of one input row: the input's modified date moved by the correction seconds,
// composed by the naming settings (ComposeOutputName) in OutputFolder, then "_%04d" when the profile writes neither
// video nor audio (the converter numbers the pictures of a series there), then "." and the extension. In rename mode
// the folder is the input's own folder (whole, also beyond 255 characters) and the extension its own, and no picture
// pattern is added. An empty extension adds no "." either: a name ending in "." would be another file here.
QString ComposeOutputPath(const NamingSettings& naming, const ProfileOutput& profile, bool renameMode,
                          const QString& inputPath, const DateTime& modified, int correctionSeconds);
