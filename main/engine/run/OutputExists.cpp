// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputExists.h"

#include "main/engine/run/OutputSeriesNames.h"

#include <QDir>
#include <QFileInfo>

bool OutputExists(const QString& outputPath)
{
    // An empty path is answered false before any file lookup, so an unset output never counts as
    // present.
    if (outputPath.isEmpty()) {
        return false;
    }
    const QFileInfo output(outputPath);
    if (output.exists() && !output.isDir()) {
        return true;
    }
    // Reached only when no plain file is there; a name without exactly one number pattern ends the
    // search here.
    const std::optional<QRegularExpression> series = OutputSeriesNames(output.fileName());
    if (!series) {
        return false;
    }
    const QDir folder = output.dir();
    // Hidden and system files are listed too, so such pictures still count, while folders are
    // never matched.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        if (series->match(name).hasMatch()) {
            return true;
        }
    }
    return false;
}
