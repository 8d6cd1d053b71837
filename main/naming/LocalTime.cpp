// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/LocalTime.h"

#include <QFile>

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

DateTime DateTimeFromUnixTime(std::int64_t secondsSinceEpoch)
{
    const auto moment = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    // The year check comes first: tm_year + 1900 must not overflow for a moment far off.
    if (localtime_r(&moment, &local) == nullptr || local.tm_year < 100 - 1900 || local.tm_year > 9999 - 1900) {
        return DateTime::Invalid();
    }
    // A leap second has no place on the day scale; it reads as the second before it.
    return FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59));
}

DateTime FileModifiedDate(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return DateTime::Invalid();
    }
    return DateTimeFromUnixTime(status.st_mtim.tv_sec);
}

DateTime CurrentLocalDateTime()
{
    return DateTimeFromUnixTime(std::time(nullptr));
}
