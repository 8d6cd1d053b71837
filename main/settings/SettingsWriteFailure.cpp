// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/SettingsWriteFailure.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "resources/MainStringIds.h"

#include <QDir>

#include <atomic>
#include <cerrno>

namespace {

// Set once the user has been told; a success clears it.
std::atomic<bool> g_bTold{false};

// Gives empty text for Written. Locked, NotAFile and NameRefused have fixed texts, and only Failed
// falls through to the errno groups below.
QString CauseText(const platform::IniWriteResult& result)
{
    using Outcome = platform::IniWriteResult::Outcome;
    switch (result.outcome) {
    case Outcome::Written:
        return QString();
    case Outcome::Locked:
        return platform::LoadString(IDS_SETTINGS_LOCKED);
    case Outcome::NotAFile:
        return platform::LoadString(IDS_SETTINGS_NOT_A_FILE);
    case Outcome::NameRefused:
        return platform::LoadString(IDS_SETTINGS_NAME_REFUSED);
    case Outcome::Failed:
        break;
    }
    // Errno values are grouped into a few causes. For example, EROFS and EACCES both give the
    // read-only text. A code outside the groups, such as EIO, gives the text with the number
    // inserted.
    switch (result.nError) {
    case EACCES:
    case EPERM:
    case EROFS:
        return platform::LoadString(IDS_SETTINGS_READ_ONLY);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return platform::LoadString(IDS_SETTINGS_DISK_FULL);
    case ENOENT:
    case ENOTDIR:
        return platform::LoadString(IDS_SETTINGS_NO_FOLDER);
    default:
        return platform::LoadString(IDS_SETTINGS_ERROR_CODE).arg(result.nError);
    }
}

} // namespace

QString SettingsWriteFailureText(const QString& path, const platform::IniWriteResult& result)
{
    return platform::LoadString(IDS_SETTINGS_NOT_SAVED).arg(QDir::toNativeSeparators(path), CauseText(result));
}

void NoteSettingsWrite(const QString& path, const platform::IniWriteResult& result)
{
    if (result.Ok()) {
        // Clearing the flag on success lets the next failure be shown again.
        g_bTold = false;
        return;
    }
    // exchange sets the flag and returns its old value in one step, so of several writes that fail
    // at once only one shows the box.
    if (!g_bTold.exchange(true)) {
        platform::ShowMessageBox(SettingsWriteFailureText(path, result), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Warning);
    }
}
