// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The longest name a saved profile may have (the name array keeps one place more than the save allows).
inline constexpr int kMaxSavedProfileName = 118;

// The name of a profile saved under path: the file name without folder and extension.
QString ProfileNameFromPath(const QString& path);

// Why a saved profile cannot have this name, as the message the user sees; empty when it can. Refused are
// names longer than kMaxSavedProfileName and names that would make a hidden or unusable file: empty ones
// and those beginning with a dot (".", ".." included).
QString ProfileNameRefusal(const QString& name);
