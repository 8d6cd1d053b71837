// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/TempPath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace platform {

QString TempPath()
{
    QString path = QDir::tempPath();
    // Adding the slash only when it is missing lets callers append a name directly, as
    // CreateTempFolder does.
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    return path;
}

QString CreateTempFolder(const QString& prefix)
{
    QByteArray folderTemplate = QFile::encodeName(TempPath() + prefix + QStringLiteral("XXXXXX"));
    // mkdtemp replaces the trailing XXXXXX in this buffer in place, which is why the decoded
    // buffer becomes the returned path. The name is encoded for the file system first.
    if (mkdtemp(folderTemplate.data()) == nullptr) {
        return QString();
    }
    return QFile::decodeName(folderTemplate) + u'/';
}

} // namespace platform
