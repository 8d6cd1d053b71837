// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The user's folder for temporary files, always ending in "/".
QString TempPath();

// Creates a new folder inside TempPath() that only this user may enter, named prefix and six characters
// that cannot be guessed in advance. Returns its path ending in "/", or an empty string when it could not
// be made.
QString CreateTempFolder(const QString& prefix);

} // namespace platform
