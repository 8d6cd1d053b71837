// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/UpdaterSettings.h"

#include <QByteArray>

// Environment variables only replace the build address when set and non-empty. The CA file is
// empty when its variable is unset. Keys always come from the build setting.
UpdaterSettings MakeUpdaterSettings(const QString& buildDownloadUrl, const QString& buildTrustedKeys)
{
    UpdaterSettings settings;
    settings.downloadUrl = buildDownloadUrl;
    const QString url = qEnvironmentVariable("ZEPHYREL_DOWNLOAD_URL");
    if (!url.isEmpty()) {
        settings.downloadUrl = url;
    }
    settings.http.caFile = qEnvironmentVariable("ZEPHYREL_CA_FILE");
    settings.keys = ParseTrustedKeys(buildTrustedKeys);
    return settings;
}
