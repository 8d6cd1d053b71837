// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/Descriptor.h"

#include <QByteArrayView>
#include <QString>

#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

// File operations both programs need, each safe against leaving a file half written or replaced unasked.
namespace platform {

// Moves a file to a new path, never over an existing file: when the target exists the move fails and both
// files stay as they are. On a file system that cannot rename without replacing, the file is linked to its
// new path and its old name removed. A move to another file system fails, as nothing is copied. A move to
// the very same path succeeds without touching the file. Returns 0 or the system error code.
int MoveFileNoReplace(const QString& from, const QString& to);

// Replaces target with a copy of source so that target is at every moment either the old file or the whole
// new one: the bytes go into a new temporary file in target's folder, are flushed to the disk, get target's
// mode (source's when target does not exist yet), and the temporary file is then renamed over target. The
// temporary file never outlives a failure. Symbolic links are not followed at target: a link there is
// replaced, never written through. Returns 0 or the system error code.
int ReplaceFileAtomically(const QString& source, const QString& target);

// Creates a file that did not exist before, for writing: whatever already has the name (a file, a link, a
// folder) makes the call fail, so nothing another program put there is written through. The descriptor is
// not valid (errno set) on a failure.
Descriptor CreateNewFile(const QString& path, mode_t mode);

// Creates a new file (as CreateNewFile) holding exactly bytes. A file that could not be written whole is
// removed again, so nothing incomplete stays behind. Returns 0 or the system error code.
int WriteNewFile(const QString& path, QByteArrayView bytes, mode_t mode);

// How WriteFileAtomically went.
struct AtomicWrite
{
    int nError = 0;        // 0 or the system error code
    bool bCreated = false; // the new file could be made, so a failure came while writing or placing it
    struct stat written
    {}; // the new file's status right after the rename (all zero when that is not known)
};

// Replaces the file at path with bytes in the same way: the path names at every moment either the old file
// or the whole new one, and a write that fails anywhere (a full disk included) leaves the old file as it was.
// Every write is checked and the bytes are flushed to the disk before the rename. A symbolic link at path is
// followed, so the file it points to is replaced and the link stays. The old file's mode is kept; a new file
// gets 0666 less the umask. Anything but a regular file at path is not replaced (EINVAL).
AtomicWrite WriteFileAtomically(const QString& path, QByteArrayView bytes);

// Sets the file's last write time to the moment given (whole seconds), keeping its access time and mode.
// Returns 0 or the system error code.
int SetFileModificationTime(const QString& path, std::time_t moment);

} // namespace platform
