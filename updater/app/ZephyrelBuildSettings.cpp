// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/app/ZephyrelBuildSettings.h"

QString BuildDownloadUrl()
{
    return QStringLiteral(ZEPHYREL_DOWNLOAD_URL);
}

QString BuildTrustedKeys()
{
    return QStringLiteral(ZEPHYREL_TRUSTED_KEYS);
}
