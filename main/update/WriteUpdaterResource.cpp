#include "main/update/WriteUpdaterResource.h"

#include "common/platform/MessageBox.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const kUpdaterResource = ":/EXE/135";

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, static_cast<std::size_t>(size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

int WriteUpdaterResource(const QString& path)
{
    return WriteUpdaterFile(path) == UpdaterWrite::NoResource ? 0 : 1;
}

UpdaterWrite WriteUpdaterFile(const QString& path)
{
    QFile resource(QString::fromLatin1(kUpdaterResource));
    if (!resource.open(QIODevice::ReadOnly)) {
        return UpdaterWrite::NoResource;
    }
    const QByteArray bytes = resource.readAll();
    if (bytes.isEmpty()) {
        return UpdaterWrite::NoResource;
    }
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = open(encoded.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0700);
    bool ok = fd >= 0 && WriteAll(fd, bytes.constData(), bytes.size());
    if (fd >= 0 && close(fd) != 0) {
        ok = false;
    }
    if (!ok) {
        platform::ShowMessageBox(QStringLiteral("Beim Schreiben der Datei \"%1\" ist ein Fehler aufgetreten.")
                                     .arg(QDir::toNativeSeparators(path)),
                                 platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        if (fd >= 0) {
            unlink(encoded.constData());
        }
        return UpdaterWrite::Failed;
    }
    return UpdaterWrite::Written;
}
