#include "main/profiles/ProfileFolder.h"

#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/ProfileFile.h"
#include "main/settings/ProfileFolderPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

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
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return;
    }
    profiles.RemoveAll();
    QDirIterator files(folder, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (!HasProfileExtension(file.fileName())) {
            continue;
        }
        std::unique_ptr<CODECS_DATEN> record = NewCodecsDaten();
        if (!ReadProfile(file.filePath(), *record)) {
            continue;
        }
        AssignCodecLists(*record);
        profiles.Add(std::move(record));
    }
}
