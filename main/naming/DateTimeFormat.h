// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <QString>
#include <QStringView>

// Text of a date through a format of the C library's wide-character strftime (%Y four-digit year, %y
// two-digit year, %m month, %d day, %H hour 00-23, %M minute, %S second, and the library's other
// conversions). Formatting always uses the "C" locale, so a German locale changes nothing.
//
// An invalid date (also one outside the years 100 to 9999) gives "Invalid DateTime", an empty date the empty
// text. The result must fit into 256 characters with its terminator; a longer one gives the empty text,
// as strftime fails then.
QString FormatDateTime(const DateTime& date, QStringView format);

// The modification date as the input list shows it: "%d.%m.%Y %H:%M:%S" (05.03.2021 14:07:09).
QString FormatListDate(const DateTime& date);

inline constexpr char16_t kInvalidDateTimeText[] = u"Invalid DateTime";
