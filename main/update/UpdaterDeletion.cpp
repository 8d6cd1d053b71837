#include "main/update/UpdaterDeletion.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/');
}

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
    if (!tempPath.endsWith(u'/') || !path.startsWith(tempPath) || !path.endsWith(u'/' + fileName)) {
        return std::nullopt;
    }
    const QString rest = path.mid(tempPath.size()); // "Zephyrel" or "<folder>/Zephyrel"
    UpdaterDeleteTarget target;
    if (rest != fileName) {
        target.csFolderName = rest.left(rest.size() - fileName.size() - 1);
        if (!IsPlainName(target.csFolderName)) {
            return std::nullopt;
        }
    } else if (!bTempPathItself) {
        return std::nullopt;
    }
    const Fd tempFd(open(QFile::encodeName(tempPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (tempFd.get() < 0) {
        return std::nullopt;
    }
    int dirFd = tempFd.get();
    std::optional<Fd> folderFd;
    if (!target.csFolderName.isEmpty()) {
        folderFd.emplace(openat(tempFd.get(), QFile::encodeName(target.csFolderName).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info
        {};
        if (folderFd->get() < 0 || fstat(folderFd->get(), &info) != 0 || info.st_uid != getuid()) {
            return std::nullopt;
        }
        dirFd = folderFd->get();
    }
    if (!IsRegularFileAt(dirFd, kUpdaterFileName)) {
        return std::nullopt;
    }
    return target;
}

bool DeleteUpdaterFile(const QString& tempPath, const UpdaterDeleteTarget& target, int tries, int intervalMs)
{
    const Fd tempFd(open(QFile::encodeName(tempPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (tempFd.get() < 0) {
        return false;
    }
    const QByteArray folderName = QFile::encodeName(target.csFolderName);
    std::optional<Fd> folderFd;
    int dirFd = tempFd.get();
    if (!folderName.isEmpty()) {
        folderFd.emplace(openat(tempFd.get(), folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folderFd->get() < 0) {
            return false;
        }
        dirFd = folderFd->get();
    }
    bool deleted = false;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Only a regular file is ever removed: whatever else took its name stays.
        struct stat info
        {};
        if (fstatat(dirFd, kUpdaterFileName, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            deleted = errno == ENOENT;
            break;
        }
        if (!S_ISREG(info.st_mode)) {
            break;
        }
        if (unlinkat(dirFd, kUpdaterFileName, 0) == 0 || errno == ENOENT) {
            deleted = true;
            break;
        }
        if (attempt + 1 < tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
        }
    }
    if (!folderName.isEmpty()) {
        // Goes only when empty.
        unlinkat(tempFd.get(), folderName.constData(), AT_REMOVEDIR);
    }
    return deleted;
}
