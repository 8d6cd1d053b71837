#include "main/profiles/ProfileFile.h"

#include "common/platform/FileOps.h"
#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileStream.h"
#include "resources/MainIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const platform::AtomicWrite written = platform::WriteFileAtomically(path, SerializeProfile(record));
    if (written.nError == 0) {
        return true;
    }
    if (!written.bCreated) {
        platform::ShowMessageBox(platform::LoadString(IDS_CANNOT_CREATE_FILE));
    } else {
        ShowFileError(WriteErrorText(path));
    }
    return false;
}

bool ReadProfile(const QString& path, CODECS_DATEN& record)
{
    // Only plain files: a pipe or a device would make the read wait or never end.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.read(kProfileStreamSize);
    if (file.error() != QFileDevice::NoError) {
        ShowFileError(ReadErrorText(path));
        return false;
    }
    if (ParseProfile(bytes, record) != ProfileStreamResult::Complete) {
        ShowFileError(EndOfFileText(path));
        return false;
    }
    return true;
}
