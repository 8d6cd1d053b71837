// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <array>
#include <cstddef>
#include <span>

// The texts of the libraries both programs share. Each program's table takes them in (JoinStringTables), so
// that they stand here once and either program finds them by number.
inline constexpr platform::StringEntry kSharedStrings[] = {
    {IDS_SHARED_OK, "OK"},
    {IDS_SHARED_YES, "&Ja"},
    {IDS_SHARED_NO, "&Nein"},
    {IDS_SHARED_CANCEL, "Abbrechen"},
    {IDS_SHARED_APPLY, "Übernehmen"},
    {IDS_SHARED_HELP, "Hilfe"},
    {IDS_SHARED_BROWSE, "Durchsuchen"},
    {IDS_SHARED_RUNNABLE, "Programm (ausführbar)"},
    {IDS_SHARED_CHOOSE_FOLDER, "Verzeichnis auswählen"},
    {IDS_SHARED_CHOOSE_PROGRAM, "Programm auswählen"},
    {IDS_SHARED_ALL_FILES, "Alle Dateien (*)"},

    {IDS_SHARED_LOOK_IN, "Suchen in:"},
    {IDS_SHARED_FOLDER_NAME, "Ordner:"},
    {IDS_SHARED_FILE_NAME, "Dateiname:"},
    {IDS_SHARED_FILE_TYPE, "Dateityp:"},
    {IDS_SHARED_ADD, "Hinzufügen"},
    {IDS_SHARED_ASK_REPLACE, "%1 ist bereits vorhanden.\nMöchten Sie sie ersetzen?"},
    {IDS_SHARED_SAVE_AS, "Speichern unter"},
    {IDS_SHARED_SAVE_IN, "Speichern in:"},
    {IDS_SHARED_SAVE, "Speichern"},

    {IDS_SHARED_ENTER_INTEGER, "Bitte eine ganze Zahl eingeben."},
    {IDS_SHARED_ENTER_UNSIGNED, "Bitte eine ganze Zahl ohne Vorzeichen eingeben."},
    {IDS_SHARED_ENTER_RANGE, "Bitte eine ganze Zahl von %1 bis %2 eingeben."},
    {IDS_SHARED_STEP_UP, "Erhöhen"},
    {IDS_SHARED_STEP_DOWN, "Verringern"},
    {IDS_SHARED_STEP_UP_OF, "%1 erhöhen"},
    {IDS_SHARED_STEP_DOWN_OF, "%1 verringern"},

    {IDS_SHARED_COMM_WINDOW_FAILED, "Das Kommunikationsfenster '%1' kann nicht angelegt werden."},
    {IDS_SHARED_COMM_FOLDER_FAILED, "Der Ordner '%1' für die Kommunikation der Programme kann nicht angelegt werden."},
    {IDS_SHARED_COMM_FOLDER_NO_DIR,
     "An der Stelle des Ordners '%1' für die Kommunikation der Programme steht eine Datei oder ein Verweis."},
    {IDS_SHARED_COMM_FOLDER_OWNER,
     "Der Ordner '%1' für die Kommunikation der Programme gehört einem anderen Benutzer."},
    {IDS_SHARED_COMM_FOLDER_OPEN, "Der Ordner '%1' für die Kommunikation der Programme ist auch anderen Benutzern "
                                  "zugänglich (Rechte %2 statt 700)."},

    // The labels are the parameter block's field names, as the diagnostic mode has always shown them.
    {IDS_SHARED_DEBUG_PARAMETERS, "szFenstertitel: %1\r\nszCmdLine: %2\r\nszTestVersion: %3\r\nszTestModule: "
                                  "%4\r\nszLoadModule: %5\r\nszTempPath: %6\r\nszZielPathFile: %7\r\n"},
    {IDS_SHARED_DEBUG_DELETE,
     "Die Datei: '%1'\r\nvom aufrufenden Programm löschen lassen,\r\nnachdem sie sich beendet hat. "},
    {IDS_SHARED_DEBUG_BEFORE_START, "vor CMyCommWndChild::CreateNewProcess"},
    {IDS_SHARED_DEBUG_AFTER_START, "nach CMyCommWndChild::CreateNewProcess\r\nbOk=%1, m_hwndParent=%2"},
};

// The shared texts alone: for the shared libraries' tests, which belong to neither program.
inline std::span<const platform::StringEntry> SharedStringTable()
{
    return kSharedStrings;
}

// A program's own texts followed by the shared ones, as one table.
template <std::size_t OwnCount, std::size_t SharedCount>
constexpr std::array<platform::StringEntry, OwnCount + SharedCount>
JoinStringTables(const platform::StringEntry (&own)[OwnCount], const platform::StringEntry (&shared)[SharedCount])
{
    std::array<platform::StringEntry, OwnCount + SharedCount> joined{};
    std::size_t next = 0;
    for (const platform::StringEntry& entry : own) {
        joined[next++] = entry;
    }
    for (const platform::StringEntry& entry : shared) {
        joined[next++] = entry;
    }
    return joined;
}
