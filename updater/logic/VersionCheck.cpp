#include "updater/logic/VersionCheck.h"

#include "updater/logic/ParseVersion.h"

VersionCheckResult CheckVersionInList(const QByteArray& list, const QString& programName, const QString& localVersion,
                                      const TrustedKeys& keys)
{
    VersionCheckResult result;
    UpdateListEntry entry;
    if (!FindUpdateListEntry(list, programName, entry)) {
        result.reason = QStringLiteral("Die Updateliste hat keinen lesbaren Eintrag für '%1'.").arg(programName);
        return result;
    }
    SignedUpdate update;
    const SignatureVerdict verdict = VerifyUpdateEntry(entry, programName, keys, update);
    if (verdict != SignatureVerdict::Valid) {
        result.reason = SignatureVerdictText(verdict, update.keyId);
        return result;
    }
    VersionNumbers server{};
    VersionNumbers local{};
    if (!ParseVersion(entry.version, server)) {
        result.reason = QStringLiteral("Die Version der Updateliste ist unlesbar: '%1'").arg(entry.version);
        return result;
    }
    if (!ParseVersion(localVersion, local)) {
        result.reason = QStringLiteral("Die eigene Version ist unlesbar: '%1'").arg(localVersion);
        return result;
    }
    if (!IsNewerVersion(server, local)) {
        result.reason = QStringLiteral("Version %1 ist nicht neuer als %2.").arg(entry.version, localVersion);
        return result;
    }
    result.outcome = kNewerVersion;
    result.update = update;
    result.reason = QStringLiteral("Version %1 ist neuer als %2.").arg(entry.version, localVersion);
    return result;
}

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
        result.reason =
            fetched.status == FetchStatus::Stopped ? QStringLiteral("Die Updateliste ist zu groß.") : fetched.error;
        return result;
    }
    return CheckVersionInList(list, programName, localVersion, keys);
}
