// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Deletes what an aborted run left at its output path, unless that path names the run's input file itself
// (an output composed to the input's own name, folder and extension): the user's source is never deleted.
// Returns true when a file was deleted.
bool DeleteAbortedOutput(const QString& outputPath, const QString& inputPath);
