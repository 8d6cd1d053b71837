// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/FileStamp.h"

#include <time.h>

namespace platform {
namespace {

bool operator<(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

bool Same(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// File systems that keep whole seconds (or two, as FAT does) leave the nanoseconds at 0.
constexpr time_t kCoarsestGranularity = 2;

} // namespace

FileStamp FileStamp::Of(const struct stat& status)
{
    FileStamp stamp;
    stamp.nDevice = status.st_dev;
    stamp.nInode = status.st_ino;
    stamp.nSize = status.st_size;
    stamp.modified = status.st_mtim;
    stamp.changed = status.st_ctim;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return nDevice == other.nDevice && nInode == other.nInode && nSize == other.nSize &&
           Same(modified, other.modified) && Same(changed, other.changed);
}

bool FileStamp::IsSettled(const timespec& since) const
{
    // The status-change time is set by the kernel on every change, whatever a program does to the
    // modification time.
    if (changed.tv_nsec == 0) {
        return changed.tv_sec + kCoarsestGranularity <= since.tv_sec;
    }
    return changed < since;
}

timespec FileClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

} // namespace platform
