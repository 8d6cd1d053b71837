#pragma once

#include "resources/MainIds.h"

#include <QString>

// Naming modes: the id of the radio button chosen on the naming page is what is stored.
inline constexpr int kModeOriginalName = IDC_NAME_ORIGINAL; // the input's file name
inline constexpr int kModeDateName = IDC_NAME_DATE;         // date, optionally the input's name, then the appended text
inline constexpr int kModeSizeName = IDC_NAME_SIZE;         // fixed name or the input's name, then the picture size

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
