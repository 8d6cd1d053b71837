#include "main/settings/SettingsWriteFailure.h"

#include "common/platform/MessageBox.h"

#include <QDir>

#include <atomic>
#include <cerrno>

namespace {

// Set once the user has been told; a success clears it.
std::atomic<bool> g_bTold{false};

QString CauseText(const platform::IniWriteResult& result)
{
    using Outcome = platform::IniWriteResult::Outcome;
    switch (result.outcome) {
    case Outcome::Written:
        return QString();
    case Outcome::Locked:
        return QStringLiteral("Ein anderes Programm (etwa ein zweites laufendes Kestrix) hält die Datei länger als "
                              "3 Sekunden gesperrt.");
    case Outcome::NotAFile:
        return QStringLiteral("An ihrer Stelle steht keine gewöhnliche Datei.");
    case Outcome::NameRefused:
        return QStringLiteral("Der Name der Einstellung kann in der Datei nicht stehen.");
    case Outcome::Failed:
        break;
    }
    switch (result.nError) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Der Ordner oder die Datei ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Der Ordner der Datei existiert nicht.");
    default:
        return QStringLiteral("Fehlercode = %1").arg(result.nError);
    }
}

} // namespace

QString SettingsWriteFailureText(const QString& path, const platform::IniWriteResult& result)
{
    return QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n\nDatei: \"%1\"\n%2\n\nDie "
                          "Änderung gilt daher nicht.")
        .arg(QDir::toNativeSeparators(path), CauseText(result));
}

void NoteSettingsWrite(const QString& path, const platform::IniWriteResult& result)
{
    if (result.Ok()) {
        g_bTold = false;
        return;
    }
    if (!g_bTold.exchange(true)) {
        platform::ShowMessageBox(SettingsWriteFailureText(path, result), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Warning);
    }
}
