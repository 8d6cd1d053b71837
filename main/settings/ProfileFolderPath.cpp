// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/ProfileFolderPath.h"

#include "main/settings/AppSettings.h"

#include <QStandardPaths>

QString ProfileFolderPath()
{
    // A missing key and an empty stored value both give the default. Whether the stored folder
    // exists is not checked.
    const QString stored = ReadSetting(settings::kProfileFolder);
    return stored.isEmpty() ? DefaultProfileFolder() : stored;
}

QString DefaultProfileFolder()
{
    // The path is only built here; nothing is created.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kestrix/Profile");
}
