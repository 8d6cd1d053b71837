// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/UpdaterDeletion.h"

#include "common/platform/Descriptor.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Descriptor;

// Only a single entry directly inside a folder passes: "a/b", ".", ".." and "" fail.
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/');
}

// A link named like the file counts as not regular, even when it points at one.
bool IsRegularFileAt(int dirFd, const char* name)
{
    struct stat info
    {};
    return fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::optional<UpdaterDeleteTarget> CheckUpdaterDeletePath(const QString& path, const QString& tempPath,
                                                          bool bTempPathItself)
{
    const QString fileName = QString::fromLatin1(kUpdaterFileName);
    // The trailing "/" makes the prefix match whole folder names: with "/tmp/", a path
    // "/tmpx/Zephyrel" fails.
    if (!tempPath.endsWith(u'/') || !path.startsWith(tempPath) || !path.endsWith(u'/' + fileName)) {
        return std::nullopt;
    }
    const QString rest = path.mid(tempPath.size()); // "Zephyrel" or "<folder>/Zephyrel"
    UpdaterDeleteTarget target;
    if (rest != fileName) {
        // For "/tmp/abc/Zephyrel", rest is "abc/Zephyrel" (12 chars) and left(12 - 8 - 1) gives
        // "abc"; "/tmp//Zephyrel" gives "" and "/tmp/x/y/Zephyrel" gives "x/y", and both fail
        // below.
        target.csFolderName = rest.left(rest.size() - fileName.size() - 1);
        if (!IsPlainName(target.csFolderName)) {
            return std::nullopt;
        }
    } else if (!bTempPathItself) {
        return std::nullopt;
    }
    // The checks below look up names relative to this descriptor, not by path.
    const Descriptor tempFd(open(QFile::encodeName(tempPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (tempFd.Get() < 0) {
        return std::nullopt;
    }
    int dirFd = tempFd.Get();
    std::optional<Descriptor> folderFd;
    if (!target.csFolderName.isEmpty()) {
        folderFd.emplace(openat(tempFd.Get(), QFile::encodeName(target.csFolderName).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info
        {};
        // The folder must not be a link (O_NOFOLLOW) and must belong to this process's real user.
        if (folderFd->Get() < 0 || fstat(folderFd->Get(), &info) != 0 || info.st_uid != getuid()) {
            return std::nullopt;
        }
        dirFd = folderFd->Get();
    }
    if (!IsRegularFileAt(dirFd, kUpdaterFileName)) {
        return std::nullopt;
    }
    return target;
}

// Reopens both folders by name; the check's descriptors are gone by now.
bool DeleteUpdaterFile(const QString& tempPath, const UpdaterDeleteTarget& target, int tries, int intervalMs)
{
    const Descriptor tempFd(open(QFile::encodeName(tempPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (tempFd.Get() < 0) {
        return false;
    }
    const QByteArray folderName = QFile::encodeName(target.csFolderName);
    std::optional<Descriptor> folderFd;
    int dirFd = tempFd.Get();
    if (!folderName.isEmpty()) {
        folderFd.emplace(openat(tempFd.Get(), folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folderFd->Get() < 0) {
            return false;
        }
        dirFd = folderFd->Get();
    }
    bool deleted = false;
    // With the defaults, 100 tries wait at most 99 × 100 ms = 9.9 s; a tries of 0 or less deletes
    // nothing and returns false.
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Only a regular file is ever removed: whatever else took its name stays.
        struct stat info
        {};
        if (fstatat(dirFd, kUpdaterFileName, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Missing counts as gone; any other stat error ends the tries unsuccessfully.
            deleted = errno == ENOENT;
            break;
        }
        if (!S_ISREG(info.st_mode)) {
            break;
        }
        // ENOENT here means the file vanished between the stat and the unlink.
        if (unlinkat(dirFd, kUpdaterFileName, 0) == 0 || errno == ENOENT) {
            deleted = true;
            break;
        }
        if (attempt + 1 < tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
        }
    }
    // Runs even when the file stayed; its result is ignored.
    if (!folderName.isEmpty()) {
        // Goes only when empty.
        unlinkat(tempFd.Get(), folderName.constData(), AT_REMOVEDIR);
    }
    return deleted;
}
