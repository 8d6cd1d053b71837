// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The updater's file name as the main program writes it and the delete request names it.
inline constexpr char kUpdaterFileName[] = "Zephyrel";

// Where an accepted delete request points: "Zephyrel" in a folder directly inside the temporary path
// (csFolderName), or in the temporary path itself (csFolderName empty).
struct UpdaterDeleteTarget
{
    QString csFolderName;
};

// Checks the path of a delete request. Accepted is only a regular file named "Zephyrel" (no link) that
// exists either in a folder directly inside tempPath (a real folder, no link, owned by this user) or, when
// bTempPathItself is true (this program's launch had to use the temporary path as its folder), in
// tempPath itself. tempPath ends in "/". Anything else gives no target.
std::optional<UpdaterDeleteTarget> CheckUpdaterDeletePath(const QString& path, const QString& tempPath,
                                                          bool bTempPathItself);

// Deletes the updater file of an accepted target, trying up to tries times intervalMs apart, then removes
// its folder when that is empty; the temporary path itself is never removed. Works on the folders as they
// were opened, never through a link. Returns true when the file is gone.
bool DeleteUpdaterFile(const QString& tempPath, const UpdaterDeleteTarget& target, int tries = 100,
                       int intervalMs = 100);
