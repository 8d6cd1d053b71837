// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/DataExchangeNumbers.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <cstdint>
#include <limits>

namespace ui {
namespace {

// The digits between optional blanks and an optional sign; nullopt when the text is not of that form or
// the value leaves the 64-bit range long before it matters.
struct SignedDigits
{
    bool negative = false;
    // Held without sign; once ReadDigits returns, it is at most the 32-bit unsigned maximum.
    std::uint64_t magnitude = 0;
};

std::optional<SignedDigits> ReadDigits(QStringView text)
{
    // Only whitespace around the whole text is dropped; a blank between sign and digits, as in "+
    // 5", makes the text no number.
    const QStringView trimmed = text.trimmed();
    qsizetype pos = 0;
    SignedDigits result;
    if (pos < trimmed.size() && (trimmed[pos] == u'+' || trimmed[pos] == u'-')) {
        result.negative = trimmed[pos] == u'-';
        ++pos;
    }
    // Empty text or a lone sign has no digits.
    if (pos == trimmed.size()) {
        return std::nullopt;
    }
    for (; pos < trimmed.size(); ++pos) {
        const char16_t c = trimmed[pos].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        result.magnitude = result.magnitude * 10 + (c - u'0');
        // Checking after every digit keeps the value far from 64-bit overflow: before the check it
        // is at most 4294967295*10+9.
        if (result.magnitude > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    return result;
}

} // namespace

std::optional<int> ParseWholeNumber(QStringView text)
{
    const std::optional<SignedDigits> digits = ReadDigits(text);
    if (!digits) {
        return std::nullopt;
    }
    // Widening to 64 bits lets "-2147483648" through: its magnitude exceeds int's maximum, but the
    // negated value equals int's minimum.
    const std::int64_t value =
        digits->negative ? -static_cast<std::int64_t>(digits->magnitude) : static_cast<std::int64_t>(digits->magnitude);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<unsigned> ParseUnsignedNumber(QStringView text)
{
    const std::optional<SignedDigits> digits = ReadDigits(text);
    // A minus is accepted only on zero, so "-0" reads as 0 and "-1" fails.
    if (!digits || (digits->negative && digits->magnitude != 0)) {
        return std::nullopt;
    }
    return static_cast<unsigned>(digits->magnitude);
}

QString WholeNumberMessage()
{
    return platform::LoadString(IDS_SHARED_ENTER_INTEGER);
}

QString UnsignedNumberMessage()
{
    return platform::LoadString(IDS_SHARED_ENTER_UNSIGNED);
}

QString RangeMessage(long long nMin, long long nMax)
{
    // The bounds are formatted by the platform's number formatting and fill the string's two
    // lowest-numbered markers in order.
    return platform::LoadString(IDS_SHARED_ENTER_RANGE).arg(platform::FormatInt(nMin), platform::FormatInt(nMax));
}

} // namespace ui
