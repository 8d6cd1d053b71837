// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/SettingsLocation.h"

#include "common/platform/PathHelpers.h"

#include <QDir>

SettingsLocation DecideSettingsLocation(const QString& programFile, const EnvironmentLookup& environment)
{
    const QString baseName = GetBaseName(programFile);
    SettingsLocation location;
    // The variables are tried in this order, and the first one that is not empty wins. For
    // example, with APPDATA set to "/a" and the base name b, the folder is /a/b and the file is
    // /a/b/b.ini.
    if (const QString u3 = environment("U3_APP_DATA_PATH"); !u3.isEmpty()) {
        location.folder = u3;
    } else if (const QString appData = environment("APPDATA"); !appData.isEmpty()) {
        location.folder = appData + u'/' + baseName;
    } else if (const QString config = environment("XDG_CONFIG_HOME"); !config.isEmpty()) {
        location.folder = config + u'/' + baseName;
        // Only the config-based folders create their parents. The U3 and APPDATA folders are made
        // with mkdir alone, so their parent must already exist.
        location.createParents = true;
    } else if (const QString home = environment("HOME"); !home.isEmpty()) {
        location.folder = home + QStringLiteral("/.config/") + baseName;
        location.createParents = true;
    }
    if (location.folder.isEmpty()) {
        location.file = baseName + QStringLiteral(".ini");
    } else {
        location.file = location.folder + u'/' + baseName + QStringLiteral(".ini");
    }
    return location;
}

QString PrepareSettingsFile(const QString& programFile)
{
    const SettingsLocation location =
        DecideSettingsLocation(programFile, [](const char* name) { return qEnvironmentVariable(name); });
    // The results of mkpath and mkdir are not checked.
    if (!location.folder.isEmpty()) {
        QDir dir;
        if (location.createParents) {
            dir.mkpath(location.folder);
        } else {
            dir.mkdir(location.folder);
        }
    }
    return location.file;
}
