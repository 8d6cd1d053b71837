// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// What tells one state of a file on disk from another without reading it: the file itself (device and
// inode, so a file renamed into its place is another), its size, and its modification and status-change
// times. Writing the file in place or replacing it changes the stamp.
struct FileStamp
{
    dev_t nDevice = 0;
    ino_t nInode = 0;
    off_t nSize = 0;
    timespec modified{};
    timespec changed{};

    static FileStamp Of(const struct stat& status);

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

    // Whether every later change of the file is sure to change the stamp: the file system stamps a change
    // with its clock's current tick (FileClockNow), so a change in the very tick of the stamp, or within the
    // granularity of a file system that keeps whole seconds, may leave it as it is. since is a moment of
    // FileClockNow taken before the state of the stamp was seen.
    bool IsSettled(const timespec& since) const;
};

// The clock the kernel stamps file changes with (the coarse real-time clock).
timespec FileClockNow();

} // namespace platform
