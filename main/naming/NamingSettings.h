// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Naming modes as the settings file stores them ("Ausgabedatei"); the numbers are those of the naming
// page's radio buttons, which settings files have always held.
inline constexpr int kModeOriginalName = 1073; // the input's file name
inline constexpr int kModeDateName = 1074;     // date, optionally the input's name, then the appended text
inline constexpr int kModeSizeName = 1075;     // fixed name or the input's name, then the picture size

// How the name part of an output file is formed.
struct NameRule
{
    int nMode = kModeOriginalName; // "Ausgabedatei"; any other value gives an empty name part
    QString csDateFormat;          // "Datumsformat": strftime format of the date (mode 1074); empty = no date
    bool bAppendOriginal = true;   // "Originalanfuegen": the input's name after the date (mode 1074)
    QString csPostString;          // "Poststring": text at the end (mode 1074)
    QString csFixedName;           // "DateinameAllg": fixed file name (mode 1075)
    bool bUseOriginal = false;     // "Originalverwenden": the input's name instead of the fixed one (mode 1075)
};

// The section "Dateiname" of the settings file.
struct NamingSettings
{
    QString csOutPath; // "OutPath": output folder; empty = the current directory
    NameRule rule;
    bool bChangeFileDate = true; // "ChangeFiledatum": give output files the corrected input date
};

// All eight keys as the settings file holds them now, with their defaults for missing keys.
NamingSettings ReadNamingSettings();

// Writes all eight keys; the date format only when withDateFormat is set (the page's list may have no
// entry selected, and then the stored format stays).
void WriteNamingSettings(const NamingSettings& values, bool withDateFormat = true);
