// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileFolder.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/ProfileFile.h"
#include "main/settings/AppSettings.h"
#include "main/settings/ProfileFolderPath.h"
#include "resources/MainStringIds.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// The text from the last dot is compared with the extension, e.g. ".PROFILE" of "x.y.PROFILE"; a
// name without a dot is never taken.
bool HasProfileExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 && KeywordEquals(QStringView(fileName).mid(dot), kProfileExtension);
}

} // namespace

void LoadProfileFolder(CArrayCODECS_DATEN& profiles)
{
    LoadProfileFolder(ProfileFolderPath(), profiles);
}

void LoadProfileFolder(const QString& folder, CArrayCODECS_DATEN& profiles)
{
    // Returns before RemoveAll, so a missing folder keeps the records already loaded.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return;
    }
    profiles.RemoveAll();
    // A folder full of broken files gives one message, not one per file before the window can be used.
    QStringList unreadable;
    // Hidden files are listed too; QDir::Files leaves out directories, and the iterator does not
    // descend into sub-folders.
    QDirIterator files(folder, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (!HasProfileExtension(file.fileName())) {
            continue;
        }
        // Each file is read into a new record, so a failed read adds nothing to the array.
        std::unique_ptr<CODECS_DATEN> record = NewCodecsDaten();
        const ProfileReadResult result = ReadProfileFile(file.filePath(), *record);
        if (result != ProfileReadResult::Read) {
            // Files that cannot be opened are skipped without being named; read errors, truncated
            // files and nameless files go into the message.
            if (result != ProfileReadResult::NotOpened) {
                unreadable.append(file.fileName());
            }
            continue;
        }
        // Codec lists are assigned only to records that are kept.
        AssignCodecLists(*record);
        profiles.Add(std::move(record));
    }
    if (!unreadable.isEmpty()) {
        // In the order of a file manager's list, so that the names shown are easy to find.
        unreadable.sort(Qt::CaseInsensitive);
        platform::ShowMessageBox(UnreadableProfilesMessage(folder, unreadable), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Warning);
    }
}

// Names beyond maxNames are replaced by one line giving how many more there are. For example, 13
// names with the default 10 show ten names and a line with 3. The count in the message is always
// the full number.
QString UnreadableProfilesMessage(const QString& folder, const QStringList& fileNames, int maxNames)
{
    QStringList shown = fileNames.mid(0, maxNames);
    if (fileNames.size() > shown.size()) {
        shown.append(platform::LoadString(IDS_INEXACT_NAMES_MORE)
                         .replace(QLatin1String("%d"), platform::FormatInt(fileNames.size() - shown.size())));
    }
    return platform::LoadString(IDS_UNREADABLE_PROFILES)
        .arg(QDir::toNativeSeparators(folder), platform::FormatInt(fileNames.size()), shown.join(u'\n'));
}
