// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <QString>

// Makes the local wall-clock date the file's last write time; called by the conversion workers after each
// run and by the rename batch, each for its own file. Whether daylight saving applies to the date is left to
// the C library (mktime with the daylight-saving flag -1). The access time and the file's mode stay as they
// are.
//
// Returns false, changing nothing, when the file's status cannot be read, when the date is not valid (invalid
// or empty) or when the C library cannot convert it. A date before the year 1900 leaves the file's times
// unchanged and returns true.
bool SetOutputFileTime(const QString& path, const DateTime& date);
