// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/StringTable.h"

#include <span>

// The updater's string table.
std::span<const platform::StringEntry> UpdaterStringTable();
