// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/FolderStamp.h"

#include <QFile>

#include <sys/stat.h>

FolderStamp ReadFolderStamp(const QString& path)
{
    FolderStamp stamp;
    stamp.path = path;
    struct stat info
    {};
    // An empty path, a failed stat or a path that is no folder returns early with only the path
    // set, so two such stamps of the same path compare equal.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return stamp;
    }
    stamp.bExists = true;
    stamp.nDevice = static_cast<std::uint64_t>(info.st_dev);
    stamp.nInode = static_cast<std::uint64_t>(info.st_ino);
    // The st_mtim and st_ctim members carry nanoseconds, so two changes within the same second
    // still give different stamps.
    stamp.nModifiedSec = info.st_mtim.tv_sec;
    stamp.nModifiedNsec = info.st_mtim.tv_nsec;
    stamp.nChangedSec = info.st_ctim.tv_sec;
    stamp.nChangedNsec = info.st_ctim.tv_nsec;
    return stamp;
}
