// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether a run's output is there after the run: the file at the output path, or, when the path's file name
// holds a picture number pattern ("bild_%04d.png", what the converter writes a picture series to), at least
// one picture of the series in that folder. A folder at the path is no output.
bool OutputExists(const QString& outputPath);
