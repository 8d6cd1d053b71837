// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/PathHelpers.h"

namespace {

constexpr qsizetype kMaxComponent = 255;

struct SplitPath
{
    QString folder;
    QString baseName;
    QString extension;
};

// Like the platform's path splitter: the folder runs to the last separator, the extension from the last
// dot of the file name on.
SplitPath Split(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    SplitPath parts;
    parts.folder = path.left(slash + 1);
    const QString fileName = path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) {
        parts.baseName = fileName;
    } else {
        parts.baseName = fileName.left(dot);
        parts.extension = fileName.mid(dot);
    }
    parts.folder.truncate(kMaxComponent);
    parts.baseName.truncate(kMaxComponent);
    parts.extension.truncate(kMaxComponent);
    return parts;
}

} // namespace

QString GetFolderPart(const QString& path)
{
    return Split(path).folder;
}

QString GetBaseName(const QString& path)
{
    return Split(path).baseName;
}

QString GetExtension(const QString& path)
{
    return Split(path).extension;
}
