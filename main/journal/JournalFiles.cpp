// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/JournalFiles.h"

#include "common/platform/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

QString JournalFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative or empty XDG_STATE_HOME is ignored, and the folder is taken from HOME instead.
    if (!state.isEmpty() && QDir::isAbsolutePath(state)) {
        return QDir::cleanPath(state) + QStringLiteral("/Kestrix");
    }
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        // Without HOME the folder is unknown; MakeFolder then reports ENOENT for the empty path.
        return {};
    }
    return QDir::cleanPath(home) + QStringLiteral("/.local/state/Kestrix");
}

namespace {

// The parents as any program makes them; the program's own folder for the user alone.
int MakeFolder(const QString& folder)
{
    if (folder.isEmpty()) {
        return ENOENT;
    }
    const QString parent = QFileInfo(folder).path();
    // mkpath gives no error code, so a failure is reported as EACCES.
    if (!QDir().mkpath(parent)) {
        return EACCES;
    }
    // EEXIST is accepted so that a folder from an earlier run is used again; mkdir's mode 0700 can
    // only be narrowed by the umask.
    if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        return errno;
    }
    // A file, or a link to one, at the folder's path passes mkdir with EEXIST but fails here with
    // ENOTDIR.
    return QFileInfo(folder).isDir() ? 0 : ENOTDIR;
}

QString SlotName(const QString& folder, int number, const char* extension)
{
    // For example, number 3 with "lock" gives folder + "/liste-3.lock".
    return folder + QStringLiteral("/liste-%1.%2").arg(number).arg(QLatin1String(extension));
}

} // namespace

std::unique_ptr<JournalSlot> JournalSlot::TakeFirstFree(const QString& folder, int* error)
{
    *error = MakeFolder(folder);
    if (*error != 0) {
        return nullptr;
    }
    for (int number = 1; number <= kMaxSlots; ++number) {
        const QByteArray lockPath = QFile::encodeName(SlotName(folder, number, "lock"));
        // O_NOFOLLOW makes the open fail when the lock path is a symbolic link, and that error
        // ends the search; the lock file is created when missing and left in place, because the
        // lock is held by the descriptor.
        platform::Descriptor lock(open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (lock.Get() < 0) {
            *error = errno;
            return nullptr;
        }
        // A non-blocking exclusive lock: the descriptor moves into the slot, so the lock lasts as
        // long as the JournalSlot object.
        if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) {
            return std::unique_ptr<JournalSlot>(new JournalSlot(folder, number, std::move(lock)));
        }
        // EWOULDBLOCK means another process holds this number: its descriptor closes at the end of
        // the iteration and the next number is tried; any other error ends the search.
        if (errno != EWOULDBLOCK) {
            *error = errno;
            return nullptr;
        }
    }
    *error = EWOULDBLOCK;
    return nullptr;
}

JournalSlot::JournalSlot(QString folder, int number, platform::Descriptor lock)
    : m_csFolder(std::move(folder)), m_nNumber(number), m_lock(std::move(lock))
{}

QString JournalSlot::SnapshotPath() const
{
    return SlotName(m_csFolder, m_nNumber, "journal");
}

QString JournalSlot::LogPath() const
{
    return SlotName(m_csFolder, m_nNumber, "log");
}

QString SetJournalFileAside(const QString& path)
{
    // At most 1000 names are tried: ".defekt", then ".defekt-2" up to ".defekt-1000".
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString target =
            path + (attempt == 1 ? QStringLiteral(".defekt") : QStringLiteral(".defekt-%1").arg(attempt));
        // The move does not replace an existing file, so an earlier set-aside copy is never
        // overwritten.
        const int error = platform::MoveFileNoReplace(path, target);
        if (error == 0) {
            return target;
        }
        // Only a taken name leads to the next attempt; any other error gives up at once.
        if (error != EEXIST) {
            return {};
        }
    }
    return {};
}
