// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/Descriptor.h"
#include "main/journal/JournalState.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Writes a journal on a thread of its own, so that the caller (the UI thread) never waits for the disk.
//
// A snapshot goes to a temporary file that is flushed to the disk and renamed onto the snapshot's name, and a
// new change log of its generation replaces the old one the same way; changes are appended to the log at
// once, all that have come together in one write, so that a crash or a kill of the program loses none. The
// log is flushed to the disk at most once a second (and at Flush and at the end): a power cut loses at most
// the last second of changes, and a torn record is ignored when the log is read. A snapshot that comes while changes
// before it still wait replaces them, as it holds them. When the log has grown beyond the snapshot's size (at least 1
// MiB), the writer folds it into a new snapshot of the state it keeps itself. After a failed write (a full disk) the
// next one is a whole snapshot, so that nothing is appended behind a torn record.
class JournalWriter
{
public:
    // Starts the thread, which first writes state as the snapshot after the generation given, with an empty log.
    JournalWriter(QString snapshotPath, QString logPath, JournalState state, std::uint64_t generation);
    // Writes what has been handed over, then ends.
    ~JournalWriter();

    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    void PutSnapshot(JournalState state);
    void PutChange(JournalChange change);

    // Flushes now, and waits until everything handed over before is on the disk (or its write failed).
    void Flush();

    // 0, or the system's error code of the last write that failed.
    int LastError() const;
    // How many snapshots and change-log writes reached the disk.
    std::uint64_t SnapshotsWritten() const;
    std::uint64_t LogWritesDone() const;

private:
    void Run();
    // Writer thread.
    void WriteSnapshot();
    void AppendChanges(const std::vector<JournalChange>& changes);
    void SyncLog();

    const QString m_csSnapshotPath;
    const QString m_csLogPath;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;    // something to write, or the end
    std::condition_variable m_written; // a write has ended
    std::optional<JournalState> m_pendingSnapshot;
    std::vector<JournalChange> m_pendingChanges;
    // Counts of what was handed over (the first snapshot included) and of what is on the disk.
    std::uint64_t m_nHandedOver = 0;
    std::uint64_t m_nSynced = 0;
    bool m_bSyncWanted = false; // Flush waits
    bool m_bQuit = false;
    int m_nLastError = 0;
    std::uint64_t m_nSnapshots = 0;
    std::uint64_t m_nLogWrites = 0;

    // The writer thread's own.
    JournalState m_state; // the state the files hold
    std::uint64_t m_nGeneration;
    platform::Descriptor m_log;
    std::int64_t m_nLogSize = 0;
    std::int64_t m_nSnapshotSize = 0;
    bool m_bNeedSnapshot = true;
    bool m_bUnsynced = false; // records written but not yet flushed to the disk
    std::chrono::steady_clock::time_point m_syncDeadline;

    std::thread m_thread; // last: it starts when everything else is ready
};
