// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <cstdint>

// Reads the converter's clock field HH:MM:SS.hh (leading white space allowed; the hours have two digits or,
// for inputs of 100 hours and more, as many as they need, up to nine) as whole seconds, at most INT_MAX.
// A field of another shape reads 0; what follows the hundredths is not read. The hundredths are dropped,
// except that a result of 0 with nonzero hundredths reads 1, so that a very short input still counts as seen.
int ParseClockTime(QStringView field);

// The same field to the hundredth of a second: seconds × 100 plus the first two digits after the point (one
// digit counts as tenths). A field of another shape reads 0.
std::int64_t ParseClockHundredths(QStringView field);
