// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Creates the folder and every missing parent, parents first. Used by the batch for the output folder and by
// the converter settings page for its folders.
//
// Refused, with nothing created: a path with a blank beside a "/" ("/video /out", "/video/ out") or a path
// ending with a blank. Trailing "/" are ignored. Succeeds at once for an existing folder, the root "/" and
// the empty path (the current directory). Fails when a part of the chain exists as something other than a
// folder or cannot be created.
bool CreateFolderChain(const QString& path);
