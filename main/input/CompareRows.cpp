// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/CompareRows.h"

#include <algorithm>

namespace {

char16_t FoldAscii(char16_t c)
{
    // Only A to Z are folded, so "Ä" and "ä" still compare as different code units.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

int Sign(std::int64_t value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

int CompareNoCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = FoldAscii(a[i].unicode());
        const char16_t y = FoldAscii(b[i].unicode());
        if (x != y) {
            // The first differing code unit decides, so "b" sorts after "ABC".
            return x < y ? -1 : 1;
        }
    }
    // When one string is a prefix of the other, the shorter comes first: "ab" against "ABC" gives
    // -1.
    return Sign(static_cast<std::int64_t>(a.size()) - static_cast<std::int64_t>(b.size()));
}

int CompareRows(const EINGABE_DATEN& a, const EINGABE_DATEN& b, int column, int direction)
{
    int result = 0;
    switch (column) {
    case kColStatus:
        result = CompareNoCase(a.csStatus, b.csStatus);
        break;
    case kColInputPath:
        result = CompareNoCase(a.csInputPath, b.csInputPath);
        break;
    case kColSize:
        // The cast comes before the subtraction, so the difference cannot overflow.
        result = Sign(static_cast<std::int64_t>(a.nSizeKB) - b.nSizeKB);
        break;
    case kColModified:
        result = CompareDateTimes(a.dtModified, b.dtModified);
        break;
    case kColOutputPath:
        result = CompareNoCase(a.csOutputPath, b.csOutputPath);
        break;
    // An unknown column gives 0, so every row compares equal.
    default:
        break;
    }
    // A direction of -1 reverses the order and 1 keeps it.
    return result * direction;
}
