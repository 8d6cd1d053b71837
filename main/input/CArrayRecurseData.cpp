// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/CArrayRecurseData.h"

#include <QString>

#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

CRecurseData EntryFromStatus(const QByteArray& localPath, const struct stat& status)
{
    CRecurseData entry;
    entry.csPath = QString::fromUtf8(localPath);
    // Only the whole seconds of the modification time are kept.
    entry.nLastWriteTime = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    entry.nSize = static_cast<std::uint64_t>(status.st_size);
    return entry;
}

// Closes the listing on every way out.
struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

bool IsExactFileName(const QByteArray& localName)
{
    // Bytes that are not valid UTF-8 decode to U+FFFD, which encodes back to other bytes, so the
    // comparison fails. For example, 0xFF comes back as EF BF BD.
    return QString::fromUtf8(localName).toUtf8() == localName;
}

bool ReadRecurseData(const QByteArray& localPath, CRecurseData& entry)
{
    struct stat status = {};
    if (::stat(localPath.constData(), &status) != 0) {
        return false;
    }
    entry = EntryFromStatus(localPath, status);
    return true;
}

bool ListFolderFiles(const QByteArray& localFolder, CArrayRecurseData& entries, std::vector<QByteArray>* inexact)
{
    // The closer runs on every return. When opendir fails there is nothing to close and nothing is
    // added.
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(localFolder.constData()));
    if (!dir) {
        return false;
    }
    QByteArray prefix = localFolder;
    if (!prefix.endsWith('/')) {
        prefix += '/';
    }
    const int folderFd = ::dirfd(dir.get());
    while (const dirent* item = ::readdir(dir.get())) {
        const QByteArray name(item->d_name);
        // A d_type of DT_DIR skips a known folder without a stat call. Unknown types and links go
        // on to fstatat.
        if (name == "." || name == ".." || item->d_type == DT_DIR) {
            continue;
        }
        // The entry itself, following a link: a link to a folder is a folder too.
        struct stat status = {};
        // Flags 0 make fstatat follow links, relative to the open folder. A file that vanished or
        // a dangling link fails here and is skipped.
        if (::fstatat(folderFd, item->d_name, &status, 0) != 0 || S_ISDIR(status.st_mode)) {
            continue;
        }
        const QByteArray path = prefix + name;
        // The whole path is checked, so a folder path that is not valid UTF-8 sends each of its
        // files to inexact.
        if (!IsExactFileName(path)) {
            if (inexact != nullptr) {
                inexact->push_back(path);
            }
            continue;
        }
        entries.Add(EntryFromStatus(path, status));
    }
    return true;
}
