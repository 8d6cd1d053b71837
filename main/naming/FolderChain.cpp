// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/FolderChain.h"

#include "main/naming/WholeFolderPart.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString WithoutTrailingSeparators(QString path)
{
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    return path;
}

bool MakeFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0777) == 0) {
        return true;
    }
    // Another thread or program may have made it in the meantime.
    struct stat status = {};
    return errno == EEXIST && ::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool CreateFolderChain(const QString& path)
{
    if (path.contains(QStringLiteral(" /")) || path.contains(QStringLiteral("/ ")) || path.endsWith(u' ')) {
        return false;
    }
    // Walk up to the root or to the first folder that exists, then create the missing ones parents first.
    // A loop rather than recursion, so that a path of many levels cannot exhaust a thread's stack.
    QStringList missing;
    QString folder = WithoutTrailingSeparators(path);
    while (true) {
        const QString parent = WholeFolderPart(folder);
        if (parent == folder) {
            break; // the root, or the current directory for an empty path
        }
        struct stat status = {};
        if (::stat(QFile::encodeName(folder).constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) {
                return false; // a file of that name is no folder to write into
            }
            break;
        }
        missing.append(folder);
        folder = WithoutTrailingSeparators(parent);
    }
    for (qsizetype i = missing.size() - 1; i >= 0; --i) {
        if (!MakeFolder(missing[i])) {
            return false;
        }
    }
    return true;
}
