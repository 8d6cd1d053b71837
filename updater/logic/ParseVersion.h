// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

// A version text: four decimal numbers separated by "." or "," (both may be mixed); a fifth part and
// anything after it is ignored. Each number is read as the C library reads a long (leading blanks and a
// sign allowed, reading stops at the first other character, no digits give 0) and kept as its low
// 32 bits, so "-1" is 4294967295. False when fewer than four parts are there.
using VersionNumbers = std::array<std::uint32_t, 4>;

bool ParseVersion(QStringView text, VersionNumbers& numbers);

// True when server is greater than local, comparing the parts from the first on as unsigned numbers.
bool IsNewerVersion(const VersionNumbers& server, const VersionNumbers& local);
