// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Codec keywords and extensions compare with A-Z equal to a-z and every other character exactly, so that
// no locale or Unicode folding can make a foreign text match a keyword.
inline bool KeywordEquals(QStringView text, QStringView keyword)
{
    if (text.size() != keyword.size()) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t a = text[i].unicode();
        char16_t b = keyword[i].unicode();
        if (a >= u'A' && a <= u'Z') {
            a = static_cast<char16_t>(a - u'A' + u'a');
        }
        if (b >= u'A' && b <= u'Z') {
            b = static_cast<char16_t>(b - u'A' + u'a');
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}
