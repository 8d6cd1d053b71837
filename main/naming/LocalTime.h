// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <QString>

#include <cstdint>

// Dates taken from the system clock and from files: local wall-clock time in whole seconds, in the time zone
// of the process (TZ).

// The local time of a moment given in seconds since 1 January 1970 UTC; invalid when it has no local time
// or lies outside the years 100 to 9999.
DateTime DateTimeFromUnixTime(std::int64_t secondsSinceEpoch);

// The file's last write time as a row of the input list holds it: local time, whole seconds (the part of a
// second is dropped). Invalid when the file's status cannot be read.
DateTime FileModifiedDate(const QString& path);

// Now, local time, whole seconds.
DateTime CurrentLocalDateTime();
