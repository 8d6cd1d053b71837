// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileSaveName.h"

#include "common/platform/PathHelpers.h"
#include "common/platform/StringTable.h"
#include "resources/MainStringIds.h"

QString ProfileNameFromPath(const QString& path)
{
    return GetBaseName(path);
}

// An empty result means the name is accepted. An empty name or one that starts with a dot is
// refused as unusable, and one longer than kMaxSavedProfileName gives the message that names that
// limit.
QString ProfileNameRefusal(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.')) {
        return platform::LoadString(IDS_PROFILE_NAME_UNUSABLE);
    }
    if (name.size() > kMaxSavedProfileName) {
        return platform::LoadString(IDS_PROFILE_NAME_TOO_LONG).arg(kMaxSavedProfileName);
    }
    return QString();
}
