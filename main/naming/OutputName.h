// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"
#include "main/naming/NamingSettings.h"

#include <QString>

// The output path without extension: the folder (with a "/" added when it lacks one; an empty folder
// leaves the path relative to the current directory) followed by the name part of the rule's mode:
// - 1073: the input's file name without folder and extension;
// - 1074: the date in the rule's format and "_" (when the format is not empty), the input's name and "_"
//   (when appended), the appended text, then every trailing "_" removed;
// - 1075: the input's name when the rule says so or the fixed name is empty, else the fixed name; then "_"
//   and the size text (an empty size text leaves the trailing "_");
// - any other mode: nothing.
// Pure: touches no file.
QString ComposeOutputName(const QString& folder, const NameRule& rule, const QString& inputPath, const DateTime& date,
                          const QString& sizeText);
