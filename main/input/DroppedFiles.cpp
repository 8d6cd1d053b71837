// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/DroppedFiles.h"

#include "common/platform/StringTable.h"
#include "main/input/NameList.h"
#include "main/input/ProgramArguments.h"
#include "resources/MainStringIds.h"

#include <QFile>

#include <sys/stat.h>

namespace {

constexpr QByteArrayView kFileScheme = "file:";

// The percent-decoded path of a "file:" URL; empty when the URL is no local file name.
QByteArray LocalNameOfFileUrl(QByteArrayView url)
{
    if (url.size() < kFileScheme.size() || qstrnicmp(url.data(), kFileScheme.data(), kFileScheme.size()) != 0) {
        return {};
    }
    QByteArrayView rest = url.sliced(kFileScheme.size());
    // A query or a fragment is no part of the path; a file manager writes "?" and "#" in names encoded.
    const qsizetype end = [&rest] {
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == '?' || rest[i] == '#') {
                return i;
            }
        }
        return rest.size();
    }();
    rest = rest.first(end);
    if (rest.startsWith("//")) {
        // An authority: only this machine's files can be opened.
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf('/');
        const QByteArrayView host = slash < 0 ? rest : rest.first(slash);
        if (!host.isEmpty() && host.toByteArray().toLower() != "localhost") {
            return {};
        }
        rest = slash < 0 ? QByteArrayView() : rest.sliced(slash);
    }
    if (!rest.startsWith('/')) {
        return {};
    }
    QByteArray name = QByteArray::fromPercentEncoding(rest.toByteArray());
    // An encoded zero byte would cut the name where the system reads it and name another file.
    if (name.contains('\0')) {
        return {};
    }
    return name;
}

bool IsFileUrl(const QString& text)
{
    return text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

} // namespace

std::vector<QByteArray> LocalNamesFromUriList(const QByteArray& uriList)
{
    std::vector<QByteArray> names;
    for (QByteArray line : uriList.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        QByteArray name = LocalNameOfFileUrl(line);
        if (!name.isEmpty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<QByteArray> LocalNamesFromArguments(const QStringList& pathsOrFileUrls)
{
    std::vector<QByteArray> arguments;
    for (const QString& argument : pathsOrFileUrls) {
        if (!argument.isEmpty()) {
            arguments.push_back(IsFileUrl(argument) ? argument.toUtf8() : QFile::encodeName(argument));
        }
    }
    return LocalNamesOfArguments(arguments);
}

DroppedFiles CollectDroppedFiles(const std::vector<QByteArray>& localNames)
{
    DroppedFiles dropped;
    std::vector<QByteArray> inexact;
    for (const QByteArray& name : localNames) {
        struct stat status = {};
        if (::stat(name.constData(), &status) != 0) {
            continue; // vanished before it could be read
        }
        if (S_ISDIR(status.st_mode)) {
            ListFolderFiles(name, dropped.entries, &inexact);
            continue;
        }
        if (!IsExactFileName(name)) {
            inexact.push_back(name);
            continue;
        }
        CRecurseData entry;
        if (ReadRecurseData(name, entry)) {
            dropped.entries.Add(std::move(entry));
        }
    }
    for (const QByteArray& name : inexact) {
        // Shown with replacement characters where the name's bytes are no UTF-8.
        dropped.inexactNames.append(QString::fromUtf8(name));
    }
    return dropped;
}

QString InexactNamesMessage(const QStringList& inexactNames, int maxNames)
{
    return platform::LoadString(IDS_INEXACT_NAMES).replace(QLatin1String("%s"), NameListText(inexactNames, maxNames));
}
