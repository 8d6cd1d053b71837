#pragma once

#include "main/settings/SettingsKeys.h"

#include <QString>
#include <QStringView>

// The application's settings store: the four profile functions over the one settings file of the program.
// Options are never cached; each call reads or writes the file at that moment.

// The settings file used by every call below. Decided once at start (CKestrixApp); tests point it elsewhere.
void SetSettingsFilePath(const QString& path);
QString SettingsFilePath();

int GetProfileInt(QStringView section, QStringView key, int defaultValue);
QString GetProfileString(QStringView section, QStringView key, const QString& defaultValue = QString());
// A failed write is silent, as callers ignore it.
void WriteProfileInt(QStringView section, QStringView key, int value);
void WriteProfileString(QStringView section, QStringView key, const QString& value);

// The same through the named keys of SettingsKeys.h, with their defaults.
int ReadSetting(const settings::IntKey& key);
QString ReadSetting(const settings::StringKey& key);
void WriteSetting(const settings::IntKey& key, int value);
void WriteSetting(const settings::StringKey& key, const QString& value);
