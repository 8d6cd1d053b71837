#pragma once

#include "common/platform/StringTable.h"

#include <span>

// The updater's string table.
std::span<const platform::StringEntry> UpdaterStringTable();
