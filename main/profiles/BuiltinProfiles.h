#pragma once

#include "main/profiles/CodecsDaten.h"

#include <span>

// The 31 built-in profiles in table order; the first is the rename entry. Static, never deleted.
inline constexpr int kBuiltinProfileCount = 31;

std::span<const CODECS_DATEN, kBuiltinProfileCount> BuiltinProfiles();
