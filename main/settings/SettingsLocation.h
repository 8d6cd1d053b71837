// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Where the settings file lives, decided from the program file's name and the environment:
//  - "U3_APP_DATA_PATH" set and not empty: that folder, unchanged;
//  - else "APPDATA" set and not empty: that folder, "/" and the program's base name;
//  - else the user's config folder ($XDG_CONFIG_HOME, else $HOME/.config), "/" and the base name.
// The file is the folder, "/", the base name and ".ini". Without any of these variables the file is the
// base name and ".ini" in the current folder.
struct SettingsLocation
{
    QString folder; // empty: no folder to create
    QString file;
    bool createParents = false; // the config folder itself may be missing on a fresh machine
};

using EnvironmentLookup = std::function<QString(const char* name)>;

SettingsLocation DecideSettingsLocation(const QString& programFile, const EnvironmentLookup& environment);

// Decides the location from the real environment, creates its folder (a failure is silent: reads then
// give defaults and writes fail) and returns the file path.
QString PrepareSettingsFile(const QString& programFile);
