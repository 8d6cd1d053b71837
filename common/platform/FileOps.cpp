#include "common/platform/FileOps.h"

#include "common/platform/DescriptorIo.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

    const int slash = targetPath.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : targetPath.left(slash);
    QByteArray temporary =
        (slash < 0 ? QByteArray() : targetPath.left(slash + 1)) + "." + targetPath.mid(slash + 1) + ".XXXXXX";
    Descriptor out(mkostemp(temporary.data(), O_CLOEXEC));
    if (out.Get() < 0) {
        return errno;
    }
    int error = CopyContents(in.Get(), out.Get());
    if (error == 0 && fchmod(out.Get(), mode) != 0) {
        error = errno;
    }
    if (error == 0 && fsync(out.Get()) != 0) {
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
    Descriptor directory(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        fsync(directory.Get());
    }
    return 0;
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
