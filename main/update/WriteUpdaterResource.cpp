// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/WriteUpdaterResource.h"

#include "common/platform/FileOps.h"
#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "resources/MainStringIds.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

// A Qt resource path.
const char* const kUpdaterResource = ":/EXE/135";

} // namespace

bool HasUpdaterResource()
{
    // Only asks whether it exists: an empty resource counts here, though WriteUpdaterFile treats
    // it as missing.
    return QFile::exists(QString::fromLatin1(kUpdaterResource));
}

int WriteUpdaterResource(const QString& path)
{
    // Failed maps to 1 like Written; only a missing or empty resource gives 0.
    return WriteUpdaterFile(path) == UpdaterWrite::NoResource ? 0 : 1;
}

UpdaterWrite WriteUpdaterFile(const QString& path)
{
    QFile resource(QString::fromLatin1(kUpdaterResource));
    if (!resource.open(QIODevice::ReadOnly)) {
        return UpdaterWrite::NoResource;
    }
    const QByteArray bytes = resource.readAll();
    if (bytes.isEmpty()) {
        return UpdaterWrite::NoResource;
    }
    // An earlier updater file of that name is replaced, never written through.
    unlink(QFile::encodeName(path).constData());
    // 0700 lets only the owner read, write and run the file; on failure the path is shown with
    // native separators and Failed is returned.
    if (platform::WriteNewFile(path, bytes, 0700) != 0) {
        platform::ShowMessageBox(platform::LoadString(IDS_WRITE_FAILED).arg(QDir::toNativeSeparators(path)),
                                 platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return UpdaterWrite::Failed;
    }
    return UpdaterWrite::Written;
}
