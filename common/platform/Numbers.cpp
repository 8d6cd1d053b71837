// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/Numbers.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace platform {
namespace {

// The six characters the "C" locale counts as white space, tested directly so no locale can change
// the set.
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Position of the first character after leading white space.
qsizetype SkipBlanks(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

} // namespace

QString FormatInt(std::int64_t value)
{
    return QString::number(value);
}

QString FormatFixed(double value, int decimals)
{
    // QString::number never uses the locale.
    return QString::number(value, 'f', decimals);
}

QString PadLeft(const QString& text, int width)
{
    return text.rightJustified(width, u' ', false);
}

// Digits gather in an unsigned magnitude that may reach 2^63, one more than the largest int64_t,
// so that the most negative value can be read exactly.
std::int64_t ReadLeadingInt64(QStringView text)
{
    qsizetype pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        const unsigned digit = text[pos].unicode() - u'0';
        // Overflow test for magnitude * 10 + digit > 2^63, done without overflowing itself. With
        // magnitude 922337203685477580: digit 8 gives (2^63 - 8) / 10 = 922337203685477580, so it
        // passes and reaches 2^63; digit 9 gives 922337203685477579, so overflow is set.
        if (magnitude > (static_cast<std::uint64_t>(kMax) + 1 - digit) / 10) {
            overflow = true;
            // Later digits are still consumed, but the magnitude stays frozen; the result is
            // clamped below.
            continue;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        // A magnitude of 2^63 cannot be negated as int64_t, so it returns min directly, which is
        // exactly -2^63.
        if (overflow || magnitude > static_cast<std::uint64_t>(kMax)) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return -static_cast<std::int64_t>(magnitude);
    }
    if (overflow || magnitude > static_cast<std::uint64_t>(kMax)) {
        return kMax;
    }
    return static_cast<std::int64_t>(magnitude);
}

int ReadLeadingInt(QStringView text)
{
    const std::int64_t value = ReadLeadingInt64(text);
    // The 64-bit reading already clamps; this narrows it to int, so "99999999999" reads as
    // INT_MAX.
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

double ReadLeadingDouble(QStringView text)
{
    // Copies the accepted characters into an ASCII string and lets strtod_l convert that copy; a
    // leading "+" is dropped.
    qsizetype pos = SkipBlanks(text);
    std::string number;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-') {
            number += '-';
        }
        ++pos;
    }
    bool digits = false;
    // Digits before the "." are optional, so ".5" reads 0.5; a lone "." or sign has no digits and
    // reads 0.
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        number += static_cast<char>(text[pos].unicode());
        digits = true;
    }
    if (pos < text.size() && text[pos] == u'.') {
        number += '.';
        for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) {
            number += static_cast<char>(text[pos].unicode());
            digits = true;
        }
    }
    if (!digits) {
        return 0.0;
    }
    // An exponent counts only when digits follow it ("2e" reads 2).
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype expPos = pos + 1;
        std::string exponent = "e";
        if (expPos < text.size() && (text[expPos] == u'+' || text[expPos] == u'-')) {
            exponent += static_cast<char>(text[expPos].unicode());
            ++expPos;
        }
        bool expDigits = false;
        for (; expPos < text.size() && IsDigit(text[expPos]); ++expPos) {
            exponent += static_cast<char>(text[expPos].unicode());
            expDigits = true;
        }
        if (expDigits) {
            number += exponent;
        }
    }
    // The text is plain ASCII by now; read it in the "C" locale so the user's locale cannot change it.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    double value = strtod_l(number.c_str(), nullptr, cLocale);
    // An out-of-range text such as "1e999" converts to infinity, which is clamped to the largest
    // finite double of the same sign.
    if (std::isinf(value)) {
        return value < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return std::isfinite(value) ? value : 0.0;
}

} // namespace platform
