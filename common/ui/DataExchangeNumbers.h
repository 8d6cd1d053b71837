// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How the dialogs' data exchange reads numbers typed into fields: strictly, unlike the lenient reading
// of the argument builder. Blanks around the number are allowed; anything else makes the text no number.
namespace ui {

// An optional sign and decimal digits that fit into 32 bits.
std::optional<int> ParseWholeNumber(QStringView text);
// Decimal digits (an optional "+") that fit into 32 bits without sign.
std::optional<unsigned> ParseUnsignedNumber(QStringView text);

// The standard messages of a failed check.
QString WholeNumberMessage();
QString UnsignedNumberMessage();
QString RangeMessage(long long nMin, long long nMax);

} // namespace ui
