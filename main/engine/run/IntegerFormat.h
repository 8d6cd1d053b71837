// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>

// Fills the numbered texts that take whole numbers ("%d Datei(en) ...", "%3I64d%%, Restzeit ..."), without the
// locale: "%%" gives "%", and each "%d" takes the next value, with an optional "0" flag, a field width and the
// size prefixes "I64", "l" or "ll" ("%3I64d" right-aligns in three places, "%02I64d" pads with zeros). A value
// missing for a conversion gives 0; any other "%" sequence stays as it is.
QString FormatIntegers(QStringView format, std::initializer_list<std::int64_t> values);
