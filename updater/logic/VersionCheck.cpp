// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/VersionCheck.h"
#include "common/platform/StringTable.h"
#include "resources/UpdaterStringIds.h"

#include "updater/logic/ParseVersion.h"

// Steps run in order: find the entry, check its signature, then parse and compare both versions.
// The first failure sets the reason and keeps the default outcome kNoNewerVersion, so an entry
// without a valid signature never has its version parsed.
VersionCheckResult CheckVersionInList(const QByteArray& list, const QString& programName, const QString& localVersion,
                                      const TrustedKeys& keys)
{
    VersionCheckResult result;
    UpdateListEntry entry;
    if (!FindUpdateListEntry(list, programName, entry)) {
        result.reason = platform::LoadString(IDS_NO_ENTRY).arg(programName);
        return result;
    }
    SignedUpdate update;
    const SignatureVerdict verdict = VerifyUpdateEntry(entry, programName, keys, update);
    if (verdict != SignatureVerdict::Valid) {
        result.reason = SignatureVerdictText(verdict, update.keyId);
        return result;
    }
    // Both arrays are zeroed, so parts a failed parse left unwritten are not read as garbage.
    VersionNumbers server{};
    VersionNumbers local{};
    if (!ParseVersion(entry.version, server)) {
        result.reason = platform::LoadString(IDS_LIST_VERSION_UNREADABLE).arg(entry.version);
        return result;
    }
    if (!ParseVersion(localVersion, local)) {
        result.reason = platform::LoadString(IDS_OWN_VERSION_UNREADABLE).arg(localVersion);
        return result;
    }
    if (!IsNewerVersion(server, local)) {
        // The list version fills the first placeholder and the local version the second.
        result.reason = platform::LoadString(IDS_NOT_NEWER).arg(entry.version, localVersion);
        return result;
    }
    result.outcome = kNewerVersion;
    result.update = update;
    result.reason = platform::LoadString(IDS_NEWER).arg(entry.version, localVersion);
    return result;
}

// The list is collected in memory and capped at kMaxListSize. A block that would pass the cap
// stops the fetch, and a Stopped status is reported as a list too big. Any other failed fetch
// keeps the fetch's own error text, and all of them give kNoConnection.
VersionCheckResult CheckVersion(const QString& listUrl, const HttpSettings& http, const QString& programName,
                                const QString& localVersion, const TrustedKeys& keys)
{
    QByteArray list;
    const FetchResult fetched = HttpFetch(listUrl, http, [&list](QByteArrayView block) {
        if (list.size() + block.size() > kMaxListSize) {
            return false;
        }
        list.append(block);
        return true;
    });
    if (fetched.status != FetchStatus::Complete) {
        VersionCheckResult result;
        result.outcome = kNoConnection;
        result.reason = fetched.status == FetchStatus::Stopped ? platform::LoadString(IDS_LIST_TOO_BIG) : fetched.error;
        return result;
    }
    return CheckVersionInList(list, programName, localVersion, keys);
}
