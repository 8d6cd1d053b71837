// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What tells whether a folder's listing may have changed since it was last read: the folder's identity
// and the times at which an entry was last added, removed or renamed (modification) and at which the
// folder itself last changed (status), to the nanosecond. Writing into a file that stays in place changes
// neither.
struct FolderStamp
{
    QString path;
    bool bExists = false;
    std::uint64_t nDevice = 0;
    std::uint64_t nInode = 0;
    std::int64_t nModifiedSec = 0;
    std::int64_t nModifiedNsec = 0;
    std::int64_t nChangedSec = 0;
    std::int64_t nChangedNsec = 0;

    friend bool operator==(const FolderStamp&, const FolderStamp&) = default;
};

// The stamp of the folder now; bExists is false when it is no folder.
FolderStamp ReadFolderStamp(const QString& path);
