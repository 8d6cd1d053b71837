/*
 * Moves without replacing: first an atomic rename that refuses an existing target, and, where that
 * flag is unsupported, a hard link to the new name followed by removing the old one.
 */
#include "engine/FileMove.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int MoveFileNoReplace(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty()) {
        return ENOENT;
    }
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (from == to) {
        // The same path is not a move; it succeeds only if the file exists.
        return access(source.constData(), F_OK) == 0 ? 0 : errno;
    }
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these codes mean the no-replace flag is unsupported; any other code, such as an
    // existing target, is final.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    // No replace-free rename here: a hard link fails on an existing target just the same.
    if (link(source.constData(), target.constData()) != 0) {
        return errno;
    }
    if (unlink(source.constData()) != 0) {
        const int error = errno;
        // The new link is removed again, so a failed removal leaves only the old name.
        unlink(target.constData());
        return error;
    }
    return 0;
}
