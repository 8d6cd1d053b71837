// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any settings file, any names and any value, written and read back through the store.
// Input: section, key and value as the first three lines, then the file's content.
#include "common/platform/IniStore.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

const QString& SettingsPath()
{
    // In memory where the machine has it: every write of the store ends with a flush to the disk.
    static QTemporaryDir folder(QFile::exists(QStringLiteral("/dev/shm"))
                                    ? QStringLiteral("/dev/shm/kestrix-ini-fuzz-XXXXXX")
                                    : QString());
    static const QString path = folder.filePath(QStringLiteral("Kestrix.ini"));
    return path;
}

QByteArray NextLine(QByteArray& rest)
{
    const qsizetype end = rest.indexOf('\n');
    if (end < 0) {
        return std::exchange(rest, QByteArray());
    }
    QByteArray line = rest.left(end);
    rest.remove(0, end + 1);
    return line;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WithoutLineBreaks(QString text)
{
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0')) {
            c = u' ';
        }
    }
    return text;
}

struct Probe
{
    QString section;
    QString key;
    std::optional<QString> before;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray rest(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Names may carry any character but a line feed here; a value may carry one too after "\\n".
    const QString section = QString::fromUtf8(NextLine(rest));
    const QString key = QString::fromUtf8(NextLine(rest));
    const QString value = QString::fromUtf8(NextLine(rest)).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    {
        QFile file(SettingsPath());
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Require(file.write(rest) == rest.size());
    }

    const platform::IniStore store(SettingsPath());
    Probe probes[] = {
        {QStringLiteral("FFMPEG"), QStringLiteral("Path"), {}},
        {QStringLiteral("FFMPEG"), QStringLiteral("Parallel"), {}},
        {QStringLiteral("Dateiname"), QStringLiteral("OutPath"), {}},
        {QStringLiteral("Ausgabe"), QStringLiteral("Profile"), {}},
    };
    const QString missing = QStringLiteral("\x01missing");
    for (Probe& probe : probes) {
        const QString read = store.GetString(probe.section, probe.key, missing);
        if (read != missing) {
            probe.before = read;
        }
        store.GetInt(probe.section, probe.key, 0);
    }

    const bool validNames = platform::IniStore::IsValidSection(section) && platform::IniStore::IsValidKey(key);
    const QByteArray fileBefore = ReadFile(SettingsPath());
    const bool written = store.WriteString(section, key, value);
    if (!validNames) {
        // A refused name changes nothing and reads nothing.
        Require(!written);
        Require(ReadFile(SettingsPath()) == fileBefore);
        Require(store.GetString(section, key, missing) == missing);
        return 0;
    }
    // A regular file within the size limit is always written, and the value reads back as it was given.
    Require(written);
    Require(store.GetString(section, key, missing) == WithoutLineBreaks(value));
    // No other key changes.
    for (const Probe& probe : probes) {
        if (probe.section.compare(section, Qt::CaseInsensitive) == 0 &&
            probe.key.compare(key, Qt::CaseInsensitive) == 0) {
            continue;
        }
        const QString read = store.GetString(probe.section, probe.key, missing);
        Require(read == probe.before.value_or(missing));
    }
    return 0;
}
