// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateFormats.h"

#include "main/naming/DateTimeFormat.h"

// This is a linear exact match. An empty or unknown stored format falls back to entry 0,
// "%Y.%m.%d_%H.%M.%S", so the list always has a selection.
int DateFormatIndex(const QString& storedFormat)
{
    for (std::size_t i = 0; i < kDateFormats.size(); ++i) {
        if (storedFormat == QStringView(kDateFormats[i])) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The texts are built in kDateFormats order, so a list index equals DateFormatIndex of its format.
// An empty now gives empty texts.
QStringList DateFormatChoices(const DateTime& now)
{
    QStringList choices;
    for (const char16_t* format : kDateFormats) {
        choices.append(FormatDateTime(now, format));
    }
    return choices;
}
