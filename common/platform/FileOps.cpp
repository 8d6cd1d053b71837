// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/FileOps.h"

#include "common/platform/DescriptorIo.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int MoveFileNoReplace(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty()) {
        return ENOENT;
    }
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (from == to) {
        return access(source.constData(), F_OK) == 0 ? 0 : errno;
    }
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    // No replace-free rename here: a hard link fails on an existing target just the same.
    if (link(source.constData(), target.constData()) != 0) {
        return errno;
    }
    if (unlink(source.constData()) != 0) {
        const int error = errno;
        unlink(target.constData());
        return error;
    }
    return 0;
}

namespace {

// Copies the open source into the open target; 0 or the system error code.
int CopyContents(int sourceFd, int targetFd)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ReadRetrying(sourceFd, buffer, sizeof buffer);
        if (count < 0) {
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        if (!WriteAll(targetFd, buffer, static_cast<std::size_t>(count))) {
            return errno;
        }
    }
}

// The folder part of a path, for the new file's directory entry to be flushed.
QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Puts a new file in the place of target: it is created beside target under a name of its own, filled by
// fill (0 or the system error code), given mode (without one, the creation mode 0666 less the umask stays,
// as for any new file), flushed to the disk and only then renamed over target. Anything failing on the way
// leaves target as it was and removes the new file. result, when given, learns whether the new file was made
// and its status at target after the rename (all zero when another program replaced it at that very moment).
int PutInPlace(const QByteArray& targetPath, std::optional<mode_t> mode, const std::function<int(int fd)>& fill,
               AtomicWrite* result)
{
    const qsizetype slash = targetPath.lastIndexOf('/');
    const QByteArray stem = targetPath.left(slash + 1) + "." + targetPath.mid(slash + 1) + ".";
    QByteArray temporary;
    Descriptor out;
    for (int attempt = 0; attempt < 100 && out.Get() < 0; ++attempt) {
        temporary = stem + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        out = Descriptor(
            open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode ? 0600 : 0666));
        if (out.Get() < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (out.Get() < 0) {
        return EEXIST;
    }
    if (result != nullptr) {
        result->bCreated = true;
    }
    int error = fill(out.Get());
    if (error == 0 && mode && fchmod(out.Get(), *mode) != 0) {
        error = errno;
    }
    if (error == 0 && fsync(out.Get()) != 0) {
        error = errno;
    }
    struct stat created = {};
    if (error == 0 && fstat(out.Get(), &created) != 0) {
        error = errno;
    }
    if (error == 0 && !out.Close()) {
        error = errno;
    }
    if (error == 0 && rename(temporary.constData(), targetPath.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.constData());
        return error;
    }
    // The new name itself must survive a crash, too.
    Descriptor directory(open(FolderOf(targetPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        fsync(directory.Get());
    }
    if (result != nullptr) {
        // The rename changed the file's status time, so the status is taken anew at target.
        struct stat placed = {};
        if (lstat(targetPath.constData(), &placed) == 0 && placed.st_dev == created.st_dev &&
            placed.st_ino == created.st_ino) {
            result->written = placed;
        }
    }
    return 0;
}

// The file a path names once symbolic links are followed, as an editor saving through a link writes the
// file it points to. A link to a file that does not exist yet gives that file's path; a chain of links too
// long to be real gives the path itself.
QByteArray FollowLinks(const QByteArray& path)
{
    QByteArray current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status = {};
        if (lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = readlink(current.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (length <= 0 || length >= target.size()) {
            return path;
        }
        target.truncate(length);
        current = target.startsWith('/') ? target : FolderOf(current) + '/' + target;
    }
    return path;
}

} // namespace

int ReplaceFileAtomically(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty()) {
        return ENOENT;
    }
    const QByteArray sourcePath = QFile::encodeName(source);
    const QByteArray targetPath = QFile::encodeName(target);
    Descriptor in(open(sourcePath.constData(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) {
        return errno;
    }
    struct stat sourceStatus = {};
    if (fstat(in.Get(), &sourceStatus) != 0) {
        return errno;
    }
    if (!S_ISREG(sourceStatus.st_mode)) {
        return EINVAL;
    }
    mode_t mode = sourceStatus.st_mode & 07777;
    struct stat targetStatus = {};
    if (lstat(targetPath.constData(), &targetStatus) == 0 && S_ISREG(targetStatus.st_mode)) {
        mode = targetStatus.st_mode & 07777;
    }
    return PutInPlace(
        targetPath, mode, [&in](int fd) { return CopyContents(in.Get(), fd); }, nullptr);
}

AtomicWrite WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicWrite result;
    if (path.isEmpty()) {
        result.nError = ENOENT;
        return result;
    }
    const QByteArray targetPath = FollowLinks(QFile::encodeName(path));
    std::optional<mode_t> mode;
    struct stat targetStatus = {};
    if (lstat(targetPath.constData(), &targetStatus) == 0) {
        if (!S_ISREG(targetStatus.st_mode)) {
            result.nError = EINVAL;
            return result;
        }
        mode = targetStatus.st_mode & 07777;
    }
    result.nError = PutInPlace(
        targetPath, mode, [bytes](int fd) { return WriteAll(fd, bytes) ? 0 : errno; }, &result);
    return result;
}

Descriptor CreateNewFile(const QString& path, mode_t mode)
{
    return Descriptor(
        open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
}

int WriteNewFile(const QString& path, QByteArrayView bytes, mode_t mode)
{
    Descriptor file = CreateNewFile(path, mode);
    if (file.Get() < 0) {
        return errno;
    }
    int error = WriteAll(file.Get(), bytes) ? 0 : errno;
    if (!file.Close() && error == 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(QFile::encodeName(path).constData());
    }
    return error;
}

int SetFileModificationTime(const QString& path, std::time_t moment)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT; // access time kept
    times[1].tv_sec = moment;
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, nativePath.constData(), times, 0) == 0 ? 0 : errno;
}

} // namespace platform
