// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether this program carries the updater (resource "EXE" 135); a distribution's build does not.
bool HasUpdaterResource();

// Writes the embedded updater program (resource "EXE" 135) unchanged into a new file at path, executable
// by this user only. Returns 0 when the resource is missing or empty (nothing written), else 1. A failure
// to create or write the file is shown in the standard file-error box and the half-written file is
// removed, so that nothing incomplete can be started; the result is still 1, and the start that follows
// then fails.
int WriteUpdaterResource(const QString& path);

enum class UpdaterWrite { NoResource, Written, Failed };
// The same, telling a failed write apart, so that the launch never starts a file it did not write.
UpdaterWrite WriteUpdaterFile(const QString& path);
