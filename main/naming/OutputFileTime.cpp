// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/OutputFileTime.h"

#include "common/platform/FileOps.h"

#include <QFile>

#include <ctime>
#include <sys/stat.h>

bool SetOutputFileTime(const QString& path, const DateTime& date)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(nativePath.constData(), &status) != 0) {
        return false;
    }
    const std::optional<DateTimeFields> fields = ToFields(date);
    if (!fields) {
        return false;
    }
    if (fields->nYear < 1900) {
        return true;
    }
    std::tm local = ToTm(*fields);
    // mktime fills in the weekday only on success; -1 alone is also a real moment (one second before 1970).
    local.tm_wday = -1;
    const std::time_t moment = std::mktime(&local);
    if (moment == static_cast<std::time_t>(-1) && local.tm_wday == -1) {
        return false;
    }
    return platform::SetFileModificationTime(path, moment) == 0;
}
