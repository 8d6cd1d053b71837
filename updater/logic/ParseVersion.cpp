// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/ParseVersion.h"

#include "common/platform/Numbers.h"

namespace {

// Converts a number from ReadLeadingInt64 to its low 32 bits through the unsigned 64-bit cast, so
// 4294967297 becomes 1.
std::uint32_t LowBits(QStringView part)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(platform::ReadLeadingInt64(part)));
}

qsizetype FindSeparator(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'.' || text[i] == u',') {
            return i;
        }
    }
    return -1;
}

} // namespace

// Each "." or "," ends one number. The fourth separator returns at once, so "1.2.3.4.5" keeps 1,
// 2, 3, 4. After exactly three separators, the remainder is the fourth number. Two or fewer
// separators give false, with only the numbers read so far written.
bool ParseVersion(QStringView text, VersionNumbers& numbers)
{
    QStringView rest = text;
    std::size_t count = 0;
    while (true) {
        const qsizetype separator = FindSeparator(rest);
        if (separator < 0) {
            break;
        }
        numbers[count++] = LowBits(rest.left(separator));
        rest = rest.mid(separator + 1);
        if (count == numbers.size()) {
            return true;
        }
    }
    if (count != 3) {
        return false;
    }
    numbers[3] = LowBits(rest);
    return true;
}

bool IsNewerVersion(const VersionNumbers& server, const VersionNumbers& local)
{
    for (std::size_t i = 0; i < server.size(); ++i) {
        if (server[i] != local[i]) {
            return server[i] > local[i];
        }
    }
    return false;
}
