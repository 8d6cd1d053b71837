// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/IntegerFormat.h"

#include "common/platform/Numbers.h"

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Walks the format once, copying plain characters and replacing each conversion with the next
// value, so "%3d%%" with 7 gives "  7%".
QString FormatIntegers(QStringView format, std::initializer_list<std::int64_t> values)
{
    QString text;
    const std::int64_t* next = values.begin();
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c != u'%') {
            text += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == u'%') {
            text += u'%';
            pos += 2;
            continue;
        }
        qsizetype at = pos + 1;
        // The "0" flag is recognised only directly after the "%", before the width digits.
        const bool zeroPadded = at < format.size() && format[at] == u'0';
        if (zeroPadded) {
            ++at;
        }
        int width = 0;
        for (; at < format.size() && IsDigit(format[at]); ++at) {
            width = width * 10 + (format[at].unicode() - u'0');
        }
        // "ll" is tried before "l", so "%lld" loses both letters instead of leaving an "l" before
        // the "d".
        for (const QStringView prefix : {QStringView(u"I64"), QStringView(u"ll"), QStringView(u"l")}) {
            if (format.mid(at).startsWith(prefix)) {
                at += prefix.size();
                break;
            }
        }
        // Only the "%" is copied and scanning resumes at the next character, so "%x" stays "%x"
        // and uses up no value.
        if (at >= format.size() || format[at] != u'd') {
            text += c; // not a whole-number conversion: keep it as text
            ++pos;
            continue;
        }
        // Values beyond the conversions are ignored.
        const std::int64_t value = next != values.end() ? *next++ : 0;
        const bool negative = value < 0;
        QString digits = platform::FormatInt(value);
        // The sign is taken off before zero padding so that the zeros go after it: "%05d" with -42
        // gives "0042", then "-0042".
        if (negative) {
            digits.remove(0, 1);
        }
        if (zeroPadded) {
            digits = digits.rightJustified(width - (negative ? 1 : 0), u'0');
        }
        text += platform::PadLeft(negative ? u'-' + digits : digits, width);
        pos = at + 1;
    }
    return text;
}
