#include "common/platform/FileOps.h"

#include "common/platform/Descriptor.h"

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

// Writes the whole buffer, going on after interruptions and short writes.
bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the open source into the open target; 0 or the system error code.
int CopyContents(int sourceFd, int targetFd)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(sourceFd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        if (!WriteAll(targetFd, buffer, static_cast<std::size_t>(count))) {
            return errno != 0 ? errno : EIO;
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
