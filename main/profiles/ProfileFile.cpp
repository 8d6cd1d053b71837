#include "main/profiles/ProfileFile.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileStream.h"
#include "resources/MainStringIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The standard texts the program shows for file errors that have no number of their own.
QString EndOfFileText(const QString& path)
{
    return QStringLiteral("Beim Lesen der Datei \"%1\" wurde unerwartet das Dateiende erreicht.")
        .arg(QDir::toNativeSeparators(path));
}

QString ReadErrorText(const QString& path)
{
    return QStringLiteral("Beim Lesen der Datei \"%1\" ist ein Fehler aufgetreten.")
        .arg(QDir::toNativeSeparators(path));
}

QString NamelessText(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" enthält kein Profil: der Profilname fehlt.")
        .arg(QDir::toNativeSeparators(path));
}

QString WriteErrorText(const QString& path)
{
    return QStringLiteral("Beim Schreiben der Datei \"%1\" ist ein Fehler aufgetreten.")
        .arg(QDir::toNativeSeparators(path));
}

void ShowFileError(const QString& text)
{
    platform::ShowMessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

} // namespace

bool WriteProfile(const QString& path, const CODECS_DATEN& record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        platform::ShowMessageBox(platform::LoadString(IDS_CANNOT_CREATE_FILE));
        return false;
    }
    const QByteArray stream = SerializeProfile(record);
    if (file.write(stream) != stream.size() || !file.commit()) {
        file.cancelWriting();
        ShowFileError(WriteErrorText(path));
        return false;
    }
    return true;
}

ProfileReadResult ReadProfileFile(const QString& path, CODECS_DATEN& record)
{
    // Only plain files: a pipe or a device would make the read wait or never end.
    if (!QFileInfo(path).isFile()) {
        return ProfileReadResult::NotOpened;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ProfileReadResult::NotOpened;
    }
    const QByteArray bytes = file.read(kProfileStreamSize);
    if (file.error() != QFileDevice::NoError) {
        return ProfileReadResult::ReadError;
    }
    if (ParseProfile(bytes, record) != ProfileStreamResult::Complete) {
        return ProfileReadResult::EndedEarly;
    }
    // The box lists profiles by name and selects by name: a record without one cannot be chosen.
    if (record.szName[0] == 0) {
        return ProfileReadResult::Nameless;
    }
    return ProfileReadResult::Read;
}

bool ReadProfile(const QString& path, CODECS_DATEN& record)
{
    switch (ReadProfileFile(path, record)) {
    case ProfileReadResult::Read:
        return true;
    case ProfileReadResult::NotOpened:
        return false;
    case ProfileReadResult::ReadError:
        ShowFileError(ReadErrorText(path));
        return false;
    case ProfileReadResult::EndedEarly:
        ShowFileError(EndOfFileText(path));
        return false;
    case ProfileReadResult::Nameless:
        ShowFileError(NamelessText(path));
        return false;
    }
    return false;
}
