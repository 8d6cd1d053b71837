// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/HttpFetch.h"
#include "updater/logic/TrustedKeys.h"

#include <QString>

// Where the updater looks for updates and whom it trusts. The address and the keys are build settings;
// the environment may name another address (ZEPHYREL_DOWNLOAD_URL) and another file of certificate
// authorities (ZEPHYREL_CA_FILE), for a test or staging server. The keys never come from outside the
// program file: only they decide what may be installed.
struct UpdaterSettings
{
    QString downloadUrl; // the update folder, ending in "/"
    HttpSettings http;
    TrustedKeys keys;
};

UpdaterSettings MakeUpdaterSettings(const QString& buildDownloadUrl, const QString& buildTrustedKeys);
