#include "updater/logic/InstallFile.h"

#include <openssl/evp.h>

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    int Close()
    {
        const int result = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Copies in to out and returns 0 or an error number; the hash of the bytes goes to digest.
int CopyBytes(int in, int out, QByteArray& digest)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return ENOMEM;
    }
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(in, buffer, sizeof(buffer));
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (!WriteAll(out, buffer, count)) {
            return errno;
        }
        EVP_DigestUpdate(context.get(), buffer, static_cast<size_t>(count));
    }
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), result, &length);
    digest = QByteArray(reinterpret_cast<const char*>(result), static_cast<qsizetype>(length));
    return 0;
}

} // namespace

int InstallFileCopy(const QString& source, const QString& target, const QByteArray& sha256)
{
    const QFileInfo targetInfo(target);
    const QByteArray folder = targetInfo.absolutePath().toLocal8Bit();
    const QByteArray targetPath = targetInfo.absoluteFilePath().toLocal8Bit();

    FileDescriptor in(::open(source.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) {
        return errno;
    }
    mode_t mode = 0755;
    struct stat old
    {};
    if (::stat(targetPath.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    }
    QByteArray temporary = folder + "/." + targetInfo.fileName().toLocal8Bit() + ".XXXXXX";
    FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (out.Get() < 0) {
        return errno;
    }
    QByteArray digest;
    int error = CopyBytes(in.Get(), out.Get(), digest);
    if (error == 0 && !sha256.isEmpty() && digest != sha256) {
        error = EBADMSG;
    }
    if (error == 0 && ::fchmod(out.Get(), mode) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(out.Get()) != 0) {
        error = errno;
    }
    if (out.Close() != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.constData(), targetPath.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    FileDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
    return 0;
}
