#pragma once

#include "common/platform/StringTable.h"

#include <span>

// The main program's string table, installed at start with platform::InstallStringTable.
std::span<const platform::StringEntry> MainStringTable();
