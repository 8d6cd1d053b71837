// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/IniStore.h"

#include "common/platform/Descriptor.h"
#include "common/platform/DescriptorIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileStamp.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// One lock for every settings file of the process: calls are short and rare.
QMutex g_iniMutex;

// A larger file is not a settings file of ours; it is neither parsed nor rewritten.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Another program's write holds the lock for a few milliseconds; one that holds it much longer is stuck, and
// this write then fails rather than freezing the window that asked for it.
constexpr auto kLockPatience = std::chrono::seconds(3);
constexpr auto kLockRetry = std::chrono::milliseconds(5);
// Applying a page writes several values in a row: once the patience ran out, the writes right after it try
// the lock once instead of waiting again, so the window freezes once, not once per value.
constexpr auto kStuckLockMemory = std::chrono::seconds(2);

// What a read found at the path.
struct FileState
{
    std::shared_ptr<const IniContent> content;
    bool readable = true; // false: something is at the path, but it must not be read or written over
};

// The files read lately, as they were on disk then. Guarded by g_iniMutex.
struct CachedFile
{
    QString path;
    FileStamp stamp;
    bool settled = false; // a change after the read is sure to change the stamp
    std::shared_ptr<const IniContent> content;
};
constexpr std::size_t kCachedFiles = 4;
std::vector<CachedFile> g_cache;

// The path whose lock was not given within the patience, and when.
struct StuckLock
{
    QString path;
    std::chrono::steady_clock::time_point when;
};
std::optional<StuckLock> g_stuckLock;

const std::shared_ptr<const IniContent>& EmptyContent()
{
    static const std::shared_ptr<const IniContent> empty = std::make_shared<const IniContent>();
    return empty;
}

CachedFile* FindCached(const QString& path)
{
    for (CachedFile& entry : g_cache) {
        if (entry.path == path) {
            return &entry;
        }
    }
    return nullptr;
}

void Forget(const QString& path)
{
    std::erase_if(g_cache, [&path](const CachedFile& entry) { return entry.path == path; });
}

void Remember(CachedFile entry)
{
    Forget(entry.path);
    if (g_cache.size() >= kCachedFiles) {
        g_cache.erase(g_cache.begin());
    }
    g_cache.push_back(std::move(entry));
}

bool IsRegularFile(int fd)
{
    struct stat info = {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The whole content of a regular file of at most kMaxFileSize bytes.
std::optional<QByteArray> ReadRegularFile(int fd, const struct stat& info)
{
    if (!S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        return std::nullopt;
    }
    QByteArray content;
    content.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ReadRetrying(fd, buffer, sizeof buffer);
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        // The size limit holds for what is read, not for what the file claims: the file may grow meanwhile.
        if (content.size() + count > kMaxFileSize) {
            return std::nullopt;
        }
        content.append(buffer, count);
    }
}

// The file as it is now: from memory when its stamp is the one seen at the last read and that stamp is
// settled, else read from disk.
FileState ReadFile(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat now = {};
    if (stat(nativePath.constData(), &now) != 0) {
        // A file that is not there yet reads as empty and may be created; anything else is left alone.
        Forget(path);
        return FileState{EmptyContent(), errno == ENOENT || errno == ENOTDIR};
    }
    CachedFile* cached = FindCached(path);
    if (cached != nullptr && cached->settled && cached->stamp == FileStamp::Of(now)) {
        return FileState{cached->content, true};
    }
    if (!S_ISREG(now.st_mode) || now.st_size > kMaxFileSize) {
        Forget(path);
        return FileState{EmptyContent(), false};
    }

    const timespec readStart = FileClockNow();
    // Opening without waiting: a FIFO swapped in since the check would otherwise block until some program
    // writes to it. What was opened is checked again, so nothing can be swapped in between a check and the
    // read.
    const Descriptor file(open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat opened = {};
    if (file.Get() < 0 || fstat(file.Get(), &opened) != 0) {
        Forget(path);
        return FileState{EmptyContent(), errno == ENOENT || errno == ENOTDIR};
    }
    std::optional<QByteArray> bytes = ReadRegularFile(file.Get(), opened);
    if (!bytes) {
        Forget(path);
        return FileState{EmptyContent(), false};
    }
    CachedFile entry;
    entry.path = path;
    entry.stamp = FileStamp::Of(opened);
    entry.settled = entry.stamp.IsSettled(readStart);
    // The same bytes as in memory (a file read again because it had just been written) keep their index.
    if (cached != nullptr && cached->content->Bytes() == *bytes) {
        entry.content = cached->content;
    } else {
        entry.content = std::make_shared<const IniContent>(std::move(*bytes));
    }
    FileState state{entry.content, true};
    Remember(std::move(entry));
    return state;
}

// An exclusive advisory lock on a file beside the settings file, held from the read of a write to its rename.
// The settings file itself cannot carry it: the rename puts a new file in its place, and a waiting program
// would then hold a lock on the old one.
class WriteLock
{
public:
    explicit WriteLock(const QString& settingsPath)
        : m_file(open(QFile::encodeName(settingsPath + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600))
    {
        if (m_file.Get() < 0) {
            m_nError = errno;
            return;
        }
        if (!IsRegularFile(m_file.Get())) {
            m_nError = EINVAL;
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool recentlyStuck =
            g_stuckLock && g_stuckLock->path == settingsPath && start - g_stuckLock->when < kStuckLockMemory;
        const auto giveUp = recentlyStuck ? start : start + kLockPatience;
        for (;;) {
            if (flock(m_file.Get(), LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                g_stuckLock.reset();
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_nError = errno;
                return;
            }
            if (std::chrono::steady_clock::now() >= giveUp) {
                m_bBusy = true;
                if (!recentlyStuck) {
                    g_stuckLock = StuckLock{settingsPath, std::chrono::steady_clock::now()};
                }
                return;
            }
            std::this_thread::sleep_for(kLockRetry);
        }
    }
    // Closing the descriptor releases the lock.

    bool Held() const { return m_held; }
    // Why it is not held: another program holds it, or the system error code.
    bool Busy() const { return m_bBusy; }
    int Error() const { return m_nError; }

private:
    Descriptor m_file;
    bool m_held = false;
    bool m_bBusy = false;
    int m_nError = 0;
};

IniWriteResult Failure(IniWriteResult::Outcome outcome, int error = 0)
{
    return IniWriteResult{outcome, error};
}

IniWriteResult Store(const QString& path, QStringView section, QStringView key, const QString& value)
{
    if (!IniStore::IsValidSection(section) || !IniStore::IsValidKey(key)) {
        return Failure(IniWriteResult::Outcome::NameRefused);
    }
    const WriteLock lock(path);
    if (!lock.Held()) {
        return lock.Busy() ? Failure(IniWriteResult::Outcome::Locked)
                           : Failure(IniWriteResult::Outcome::Failed, lock.Error());
    }
    const FileState file = ReadFile(path);
    if (!file.readable) {
        return Failure(IniWriteResult::Outcome::NotAFile);
    }
    QByteArray bytes = file.content->WithValue(section, key, value);
    const AtomicWrite written = WriteFileAtomically(path, bytes);
    if (written.nError != 0) {
        return Failure(written.nError == EINVAL ? IniWriteResult::Outcome::NotAFile : IniWriteResult::Outcome::Failed,
                       written.nError);
    }
    // What was just written is what the file holds, unless another program changes it in this very tick;
    // so it is kept, but checked against the disk at the next read.
    if (written.written.st_ino != 0) {
        CachedFile entry;
        entry.path = path;
        entry.stamp = FileStamp::Of(written.written);
        entry.settled = false;
        entry.content = std::make_shared<const IniContent>(std::move(bytes));
        Remember(std::move(entry));
    } else {
        Forget(path);
    }
    return IniWriteResult{};
}

} // namespace

std::shared_ptr<const IniContent> IniStore::Read() const
{
    QMutexLocker lock(&g_iniMutex);
    return ReadFile(m_path).content;
}

int IniStore::GetInt(QStringView section, QStringView key, int defaultValue) const
{
    return Read()->GetInt(section, key, defaultValue);
}

QString IniStore::GetString(QStringView section, QStringView key, const QString& defaultValue) const
{
    return Read()->GetString(section, key, defaultValue);
}

IniWriteResult IniStore::Write(QStringView section, QStringView key, const QString& value) const
{
    QMutexLocker lock(&g_iniMutex);
    return Store(m_path, section, key, value);
}

bool IniStore::WriteInt(QStringView section, QStringView key, int value) const
{
    return WriteString(section, key, QString::number(value));
}

bool IniStore::WriteString(QStringView section, QStringView key, const QString& value) const
{
    return Write(section, key, value).Ok();
}

} // namespace platform
