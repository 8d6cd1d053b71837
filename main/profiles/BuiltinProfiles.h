// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecsDaten.h"

#include <span>

// The 31 built-in profiles in table order; the first is the rename entry. Static, never deleted.
inline constexpr int kBuiltinProfileCount = 31;

std::span<const CODECS_DATEN, kBuiltinProfileCount> BuiltinProfiles();

// The built-in profiles of today's formats (group "Aktuelle Formate"), listed after the table above.
inline constexpr int kCurrentFormatProfileCount = 7;

std::span<const CODECS_DATEN, kCurrentFormatProfileCount> CurrentFormatProfiles();

// The profiles of the graphics cards' encoders (group "Aktuelle Formate"), one per encoder; the profile box
// lists each only where its encoder works (BuiltinProfileOffered).
inline constexpr int kHardwareProfileCount = 9;

std::span<const CODECS_DATEN, kHardwareProfileCount> HardwareProfiles();

// All three tables in one, in that order: what the profile box chooses from.
std::span<const CODECS_DATEN> AllBuiltinProfiles();
