// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Numbers are written and read the same way whatever the user's locale: "." is the only decimal separator.
namespace platform {

// "%d" and "%I64d".
QString FormatInt(std::int64_t value);

// "%0.Nf": fixed point with the given number of decimals, rounded to nearest.
QString FormatFixed(double value, int decimals);

// Right-aligns text in a field of the given width with blanks, as "%3d" does.
QString PadLeft(const QString& text, int width);

// Lenient whole number: leading white space, an optional sign and decimal digits up to the first other
// character; 0 when there are no digits. Values beyond the 32-bit range are clamped to it.
int ReadLeadingInt(QStringView text);

// The same for 64-bit values.
std::int64_t ReadLeadingInt64(QStringView text);

// Lenient decimal number: leading white space, an optional sign, digits with "." as the only decimal
// separator and an optional exponent; reading stops at the first other character ("44,1" reads 44);
// 0 when there are no digits.
double ReadLeadingDouble(QStringView text);

} // namespace platform
