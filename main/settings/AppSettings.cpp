// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/AppSettings.h"

#include "common/platform/IniStore.h"
#include "main/settings/SettingsWriteFailure.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// The mutex guards only the path string. The store built from it is used after the lock is
// released.
QMutex g_pathMutex;
QString g_settingsPath;

// Builds a new store from the current path on each call, so a path change applies to every later
// call.
platform::IniStore Store()
{
    QMutexLocker lock(&g_pathMutex);
    return platform::IniStore(g_settingsPath);
}

} // namespace

void SetSettingsFilePath(const QString& path)
{
    QMutexLocker lock(&g_pathMutex);
    g_settingsPath = path;
}

QString SettingsFilePath()
{
    QMutexLocker lock(&g_pathMutex);
    return g_settingsPath;
}

int GetProfileInt(QStringView section, QStringView key, int defaultValue)
{
    return Store().GetInt(section, key, defaultValue);
}

QString GetProfileString(QStringView section, QStringView key, const QString& defaultValue)
{
    return Store().GetString(section, key, defaultValue);
}

// Ints are written as their decimal text, so both kinds of write share one failure report.
void WriteProfileInt(QStringView section, QStringView key, int value)
{
    WriteProfileString(section, key, QString::number(value));
}

void WriteProfileString(QStringView section, QStringView key, const QString& value)
{
    // The path reported is taken from the same store that wrote, so it stays right even if the
    // path changes in between.
    const platform::IniStore store = Store();
    NoteSettingsWrite(store.Path(), store.Write(section, key, value));
}

int ReadSetting(const settings::IntKey& key)
{
    return GetProfileInt(key.section, key.key, key.defaultValue);
}

QString ReadSetting(const settings::StringKey& key)
{
    // A StringKey has no default, so a missing key gives GetProfileString's empty text.
    return GetProfileString(key.section, key.key);
}

void WriteSetting(const settings::IntKey& key, int value)
{
    WriteProfileInt(key.section, key.key, value);
}

void WriteSetting(const settings::StringKey& key, const QString& value)
{
    WriteProfileString(key.section, key.key, value);
}

// The overloads that take the snapshot read its content, not Store(), so all their reads agree
// even if the file changes after this call.
SettingsSnapshot ReadSettingsFile()
{
    return Store().Read();
}

int ReadSetting(const SettingsSnapshot& snapshot, const settings::IntKey& key)
{
    // The snapshot must not be null; it is dereferenced here.
    return snapshot->GetInt(key.section, key.key, key.defaultValue);
}

QString ReadSetting(const SettingsSnapshot& snapshot, const settings::StringKey& key)
{
    return snapshot->GetString(key.section, key.key);
}
