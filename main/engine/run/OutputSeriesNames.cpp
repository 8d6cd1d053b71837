// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputSeriesNames.h"

std::optional<QRegularExpression> OutputSeriesNames(const QString& fileName)
{
    QString pattern;
    QString literal;
    int numbers = 0;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        // Plain characters gather in literal, which is regex-escaped as one piece when a number
        // pattern or the end of the name closes it.
        if (fileName[i] != u'%') {
            literal += fileName[i];
            continue;
        }
        if (i + 1 < fileName.size() && fileName[i + 1] == u'%') {
            literal += u'%';
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // Only ASCII digits form the width: in "bild_%04d.png" end passes '0' and '4' and stops on
        // 'd'.
        while (end < fileName.size() && fileName[end].isDigit() && fileName[end].unicode() < 128) {
            ++end;
        }
        // A '%' that is not followed by digits and a 'd', as in "50%.png", stays a literal
        // percent.
        if (end >= fileName.size() || fileName[end] != u'd') {
            literal += u'%';
            continue;
        }
        // "bild_%04d.png" gives bild_[0-9]+\.png, anchored to the whole name; the width is not
        // checked, so any digit count matches.
        pattern += QRegularExpression::escape(literal) + QStringLiteral("[0-9]+");
        literal.clear();
        ++numbers;
        i = end;
    }
    if (numbers != 1) {
        return std::nullopt;
    }
    pattern += QRegularExpression::escape(literal);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
