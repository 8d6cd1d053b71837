// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/DateTimeFormat.h"

#include <clocale>
#include <ctime>
#include <cwchar>
#include <string>

namespace {

// The buffer holds 256 wide characters, including the terminator.
constexpr std::size_t kBufferChars = 256;

// The "C" locale, made once and kept for the life of the program.
locale_t ClassicLocale()
{
    // The static is initialised once, even with several threads, and the locale is never freed.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

} // namespace

QString FormatDateTime(const DateTime& date, QStringView format)
{
    // An empty date is checked first, since ToFields would reject it and give the invalid text
    // instead.
    if (date.IsEmpty()) {
        return QString();
    }
    const std::optional<DateTimeFields> fields = ToFields(date);
    if (!fields) {
        return QString::fromUtf16(kInvalidDateTimeText);
    }
    const std::tm time = ToTm(*fields);

    const std::wstring wideFormat = format.toString().toStdWString();
    wchar_t buffer[kBufferChars];
    // wcsftime_l returns 0 when the text with its terminator does not fit. Then the result is the
    // empty text.
    const std::size_t length = wcsftime_l(buffer, kBufferChars, wideFormat.c_str(), &time, ClassicLocale());
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(length));
}

// Example: 5 March 2021 14:07:09 gives "05.03.2021 14:07:09".
QString FormatListDate(const DateTime& date)
{
    return FormatDateTime(date, u"%d.%m.%Y %H:%M:%S");
}
