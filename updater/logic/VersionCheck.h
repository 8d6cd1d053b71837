// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/HttpFetch.h"
#include "updater/logic/SignedUpdate.h"

#include <QByteArray>
#include <QString>

// Outcomes of the version test.
enum VersionOutcome {
    kNoNewerVersion = 0, // no newer version, or the entry, its signature or either version is not usable
    kNoConnection = 2,   // the list cannot be fetched or read
    kNewerVersion = 3,   // the server's signed version is newer
};

struct VersionCheckResult
{
    int outcome = kNoNewerVersion;
    SignedUpdate update; // the signed entry, when the outcome is kNewerVersion
    QString reason;      // why, for the diagnostic mode
};

// Looks up programName in the list and compares the signed server version with localVersion.
VersionCheckResult CheckVersionInList(const QByteArray& list, const QString& programName, const QString& localVersion,
                                      const TrustedKeys& keys);

// Fetches the list from listUrl and checks it.
VersionCheckResult CheckVersion(const QString& listUrl, const HttpSettings& http, const QString& programName,
                                const QString& localVersion, const TrustedKeys& keys);

// The list is small; a larger answer is no list.
inline constexpr qsizetype kMaxListSize = 1 << 20;
