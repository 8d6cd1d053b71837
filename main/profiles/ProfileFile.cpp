// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileFile.h"

#include "common/platform/FileOps.h"
#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileStream.h"
#include "resources/MainStringIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The texts the program shows for a profile file it cannot read or write.
QString EndOfFileText(const QString& path)
{
    return platform::LoadString(IDS_READ_END_OF_FILE).arg(QDir::toNativeSeparators(path));
}

QString ReadErrorText(const QString& path)
{
    return platform::LoadString(IDS_READ_FAILED).arg(QDir::toNativeSeparators(path));
}

QString NamelessText(const QString& path)
{
    return platform::LoadString(IDS_PROFILE_NAMELESS).arg(QDir::toNativeSeparators(path));
}

QString WriteErrorText(const QString& path)
{
    return platform::LoadString(IDS_WRITE_FAILED).arg(QDir::toNativeSeparators(path));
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
