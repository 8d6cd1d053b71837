// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/ReplaceableProgram.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Asked with the ids this process acts with, as the updater it starts will.
bool IsWritable(const QString& path)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace

bool IsReplaceableProgramFile(const QString& programPath, const QString& packagedProgramFile)
{
    const QFileInfo program(programPath);
    if (!packagedProgramFile.isEmpty()) {
        const QString packaged = QFileInfo(packagedProgramFile).canonicalFilePath();
        if (!packaged.isEmpty() && packaged == program.canonicalFilePath()) {
            return false;
        }
    }
    return IsWritable(program.filePath()) && IsWritable(program.absolutePath());
}
