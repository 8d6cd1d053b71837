// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/IniContent.h"
#include "main/settings/SettingsKeys.h"

#include <QString>
#include <QStringView>

#include <memory>

// The application's settings store: the four profile functions over the one settings file of the program.
// Each call sees the file as it is at that moment on disk: the file is held in memory and read again when it
// changed (see platform::IniStore), so a read costs no file access while nothing changes.

// The settings file used by every call below. Decided once at start (CKestrixApp); tests point it elsewhere.
void SetSettingsFilePath(const QString& path);
QString SettingsFilePath();

int GetProfileInt(QStringView section, QStringView key, int defaultValue);
QString GetProfileString(QStringView section, QStringView key, const QString& defaultValue = QString());
// Callers ignore the result; a failed write is told to the user once (see SettingsWriteFailure.h).
void WriteProfileInt(QStringView section, QStringView key, int value);
void WriteProfileString(QStringView section, QStringView key, const QString& value);

// The same through the named keys of SettingsKeys.h, with their defaults.
int ReadSetting(const settings::IntKey& key);
QString ReadSetting(const settings::StringKey& key);
void WriteSetting(const settings::IntKey& key, int value);
void WriteSetting(const settings::StringKey& key, const QString& value);

// The whole settings file as it is now, for reading several keys of one moment with one look at the file.
using SettingsSnapshot = std::shared_ptr<const platform::IniContent>;
SettingsSnapshot ReadSettingsFile();
int ReadSetting(const SettingsSnapshot& snapshot, const settings::IntKey& key);
QString ReadSetting(const SettingsSnapshot& snapshot, const settings::StringKey& key);
