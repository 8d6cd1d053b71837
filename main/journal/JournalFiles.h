// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/Descriptor.h"

#include <QString>

#include <memory>

// Where the list's journal lives: $XDG_STATE_HOME/Kestrix, or ~/.local/state/Kestrix when that variable is
// unset or not an absolute path. Empty when neither is known.
QString JournalFolder();

// One numbered journal that this program owns: the snapshot "liste-N.journal", its change log "liste-N.log",
// and "liste-N.lock", which holds the lock (flock) while the journal is owned. A second window of the program
// takes the next number that nobody holds, never one in use; the lock goes with the program, however it ends.
class JournalSlot
{
public:
    // The most journals that can be open at once (one per window of the program).
    static constexpr int kMaxSlots = 99;

    // Makes the folder (the program's own with mode 0700) and takes the lowest number nobody holds. Null when
    // the folder cannot be made or every number is held; *error then holds the system's error code.
    static std::unique_ptr<JournalSlot> TakeFirstFree(const QString& folder, int* error);

    int Number() const { return m_nNumber; }
    QString SnapshotPath() const;
    QString LogPath() const;

private:
    JournalSlot(QString folder, int number, platform::Descriptor lock);

    QString m_csFolder;
    int m_nNumber;
    platform::Descriptor m_lock;
};

// Moves a damaged journal file out of the way, keeping it beside under a name with the suffix ".defekt"
// (".defekt-2", ... when that is taken). Returns the new path, or empty when it could not be moved.
QString SetJournalFileAside(const QString& path);
