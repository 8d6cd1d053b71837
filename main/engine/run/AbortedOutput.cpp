// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/AbortedOutput.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Two paths name one file only when both stat calls succeed and device and inode match; a path
// that cannot be read counts as a different file, so a missing input never prevents the deletion.
bool IsSameFile(const QString& a, const QString& b)
{
    struct stat first
    {};
    struct stat second
    {};
    return stat(QFile::encodeName(a).constData(), &first) == 0 &&
           stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

bool DeleteAbortedOutput(const QString& outputPath, const QString& inputPath)
{
    // An empty path is refused before any stat call.
    if (outputPath.isEmpty() || IsSameFile(outputPath, inputPath)) {
        return false;
    }
    return QFile::remove(outputPath);
}
