// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/JournalWriter.h"

#include "common/platform/FileOps.h"
#include "main/journal/JournalFormat.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kSmallestLogToFold = 1 << 20;
// The longest a written record waits for its flush to the disk. Each flush of the log also flushes the
// converters' outputs written so far (the file system orders data before its journal), so flushing every
// record would slow the batch itself.
constexpr std::chrono::milliseconds kSyncInterval{1000};

// A new file is for the user alone; an existing one keeps its mode through the atomic replacement.
int ReplaceFile(const QString& path, const QByteArray& bytes)
{
    if (!QFile::exists(path)) {
        platform::WriteNewFile(path, {}, 0600);
    }
    return platform::WriteFileAtomically(path, bytes).nError;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

JournalWriter::JournalWriter(QString snapshotPath, QString logPath, JournalState state, std::uint64_t generation)
    : m_csSnapshotPath(std::move(snapshotPath)), m_csLogPath(std::move(logPath)), m_nHandedOver(1),
      m_state(std::move(state)), m_nGeneration(generation), m_thread(&JournalWriter::Run, this)
{}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void JournalWriter::PutSnapshot(JournalState state)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingSnapshot = std::move(state);
        m_pendingChanges.clear(); // the snapshot holds them
        ++m_nHandedOver;
    }
    m_wake.notify_one();
}

void JournalWriter::PutChange(JournalChange change)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingChanges.push_back(std::move(change));
        ++m_nHandedOver;
    }
    m_wake.notify_one();
}

void JournalWriter::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t target = m_nHandedOver;
    m_bSyncWanted = true;
    m_wake.notify_one();
    m_written.wait(lock, [this, target] { return m_nSynced >= target; });
}

int JournalWriter::LastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nLastError;
}

std::uint64_t JournalWriter::SnapshotsWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nSnapshots;
}

std::uint64_t JournalWriter::LogWritesDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nLogWrites;
}

void JournalWriter::Run()
{
    // The state as read becomes the first snapshot of this program's run: a torn tail of the old log is gone.
    WriteSnapshot();
    std::uint64_t taken = 1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nSynced = taken;
    }
    m_written.notify_all();
    for (;;) {
        std::optional<JournalState> snapshot;
        std::vector<JournalChange> changes;
        bool syncNow = false;
        bool quit = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            const auto ready = [this, taken] { return m_bQuit || m_bSyncWanted || m_nHandedOver > taken; };
            if (m_bUnsynced) {
                m_wake.wait_until(lock, m_syncDeadline, ready);
            } else {
                m_wake.wait(lock, ready);
            }
            snapshot.swap(m_pendingSnapshot);
            changes.swap(m_pendingChanges);
            taken = m_nHandedOver;
            quit = m_bQuit;
            syncNow = m_bQuit || m_bSyncWanted || std::chrono::steady_clock::now() >= m_syncDeadline;
            m_bSyncWanted = false;
        }
        if (snapshot) {
            m_state = std::move(*snapshot);
            m_bNeedSnapshot = true;
        }
        for (const JournalChange& change : changes) {
            ApplyChange(m_state, change);
        }
        if (!m_bNeedSnapshot && !changes.empty()) {
            AppendChanges(changes);
        }
        if (m_bNeedSnapshot || m_nLogSize > std::max(kSmallestLogToFold, m_nSnapshotSize)) {
            WriteSnapshot(); // flushed to the disk, and the log with it
        } else if (m_bUnsynced && syncNow) {
            SyncLog();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_bUnsynced) {
                m_nSynced = taken;
            }
        }
        m_written.notify_all();
        if (quit) {
            return; // everything was taken, and is on the disk
        }
    }
}

void JournalWriter::SyncLog()
{
    const bool ok = fdatasync(m_log.Get()) == 0;
    const int error = errno;
    m_bUnsynced = false;
    if (!ok) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bNeedSnapshot = true;
        m_nLastError = error;
    }
}

void JournalWriter::WriteSnapshot()
{
    m_log = platform::Descriptor();
    m_bUnsynced = false;
    const QByteArray snapshot = EncodeSnapshot(m_state, m_nGeneration + 1);
    int error = ReplaceFile(m_csSnapshotPath, snapshot);
    if (error == 0) {
        ++m_nGeneration;
        m_nSnapshotSize = snapshot.size();
        // Until the new log is in place the old one names the old generation, and is not read with this snapshot.
        const QByteArray header = EncodeLogHeader(m_nGeneration);
        error = ReplaceFile(m_csLogPath, header);
        if (error == 0) {
            m_log = platform::Descriptor(
                open(QFile::encodeName(m_csLogPath).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
            error = m_log.Get() >= 0 ? 0 : errno;
            m_nLogSize = header.size();
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bNeedSnapshot = error != 0;
    if (error != 0) {
        m_nLastError = error;
    } else {
        ++m_nSnapshots;
    }
}

void JournalWriter::AppendChanges(const std::vector<JournalChange>& changes)
{
    QByteArray bytes;
    for (const JournalChange& change : changes) {
        bytes += EncodeChange(change);
    }
    // In the system's hands at once, so that a crash or a kill of the program loses nothing; on the disk
    // within a second.
    const bool ok = m_log.Get() >= 0 && WriteAll(m_log.Get(), bytes);
    const int error = errno;
    m_nLogSize += bytes.size();
    if (ok && !m_bUnsynced) {
        m_bUnsynced = true;
        m_syncDeadline = std::chrono::steady_clock::now() + kSyncInterval;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ok) {
        ++m_nLogWrites;
    } else {
        m_bNeedSnapshot = true;
        m_nLastError = error;
    }
}
