// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the updater may put a new file in the place of the program file at programPath. Never when it is
// the program file that the system's package manager installed (packagedProgramFile, empty in a build that
// no package installs; compared after resolving links) and never when this user cannot write the file or
// the folder that holds it (the replacement is renamed into that folder).
bool IsReplaceableProgramFile(const QString& programPath, const QString& packagedProgramFile);
