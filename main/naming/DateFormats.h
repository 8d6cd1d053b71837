// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>

// The date formats offered for output names, in the order of the naming page's list.
inline constexpr std::array<const char16_t*, 6> kDateFormats = {
    u"%Y.%m.%d_%H.%M.%S", u"%y.%m.%d_%H.%M.%S", u"%Y.%m.%d.%H.%M.%S",
    u"%y.%m.%d.%H.%M.%S", u"%Y%m%d%H%M%S",      u"%y%m%d%H%M%S",
};

// The list entry of a stored format: the entry whose format is exactly equal (case matters, so %Y and %y
// differ); entry 0 when none is.
int DateFormatIndex(const QString& storedFormat);

// The list's texts: the given moment (the current local time) formatted with each format, in list order.
QStringList DateFormatChoices(const DateTime& now);
