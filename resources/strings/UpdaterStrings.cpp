// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/strings/UpdaterStrings.h"

#include "resources/UpdaterIds.h"
#include "resources/strings/SharedStrings.h"

namespace {

// Pairs each updater id with its German text. The numbered markers such as %1 and %2 are filled in
// by the code that shows the text, and the debug texts break lines with \r\n. The ampersand in
// "Inf&o" and the doubled blank in IDS_COPY_FAILED_HINT are part of the stored text and stay
// exactly as written.
constexpr platform::StringEntry kOwnStrings[] = {
    {IDS_ABOUTBOX, "Inf&o über Zephyrel..."},
    {IDS_SEARCHING, "Suche nach Software Update ..."},
    {IDS_NO_CONNECTION, "Zur Zeit ist keine Verbindung zum Updateserver möglich !"},
    {IDS_NEWER_VERSION, "Es steht eine neuere Version zur Verfügung."},
    {IDS_NO_NEWER_VERSION, "Es gibt keine neuere Version."},
    {IDS_DOWNLOADING, "Die neue Software wird heruntergeladen ..."},
    {IDS_CANCEL, "Abbrechen"},
    {IDS_CLOSE_WINDOW, "Fenster schließen"},
    {IDS_ASK_CANCEL, "Soll die laufende Aktion abgebrochen werden ?"},
    {IDS_CANCELLED, "Die Aktion wurde abgebrochen."},
    {IDS_DOWNLOAD_IMPOSSIBLE, "Download ist nicht möglich !"},
    {IDS_DOWNLOADED, "Die neue Software wurde erfolgreich heruntergeladen."},
    {IDS_MOVE_FAILED, "Fehler beim Verschieben der Datei"},
    {IDS_COPY_FAILED, "Umkopieren der neuen Version nicht möglich !"},
    // Two blanks before "wieder", as the text has always been.
    {IDS_COPY_FAILED_HINT,
     "Mit dem Pushbutton \"Neue Software verschieben\" kann die heruntergeladene Datei verschoben "
     "werden.\n\nWird der Pushbutton \"Fenster schließen\" gedrückt, so wird die heruntergeladene Datei "
     "gelöscht und das alte Programm wird  wieder aufgerufen."},
    {IDS_DISK_FULL, "Auf dem Datenträger ist kein Platz für die neue Software !"},
    {IDS_SAVE_FAILED, "Die neue Software kann nicht gespeichert werden !"},
    {IDS_NOT_SIGNED_FILE, "Die heruntergeladene Datei ist nicht die signierte Version !"},

    {IDS_FILE_SIZE, "Dateigröße: %1 KB"},
    {IDS_SPEED, "Geschwindigkeit: %1 KB/Sec"},
    {IDS_PERCENT, "%1 %"},
    {IDS_PATH_NAME, "Download"},
    {IDS_PROGRAM_FILTER, "Programmdatei (*.exe);;Alle Dateien (*)"},
    {IDS_PROGRESS_NAME, "Fortschritt"},

    {IDS_NO_ENTRY, "Die Updateliste hat keinen lesbaren Eintrag für '%1'."},
    {IDS_LIST_VERSION_UNREADABLE, "Die Version der Updateliste ist unlesbar: '%1'"},
    {IDS_OWN_VERSION_UNREADABLE, "Die eigene Version ist unlesbar: '%1'"},
    {IDS_NOT_NEWER, "Version %1 ist nicht neuer als %2."},
    {IDS_NEWER, "Version %1 ist neuer als %2."},
    {IDS_LIST_TOO_BIG, "Die Updateliste ist zu groß."},
    {IDS_ADDRESS_REFUSED, "Adresse nicht erlaubt: %1"},

    {IDS_ENTRY_SIGNED, "Der Eintrag ist gültig signiert."},
    {IDS_ENTRY_UNSIGNED, "Der Eintrag der Updateliste ist nicht signiert."},
    {IDS_ENTRY_UNREADABLE, "Größe, Prüfsumme, Schlüssel oder Signatur des Eintrags sind unlesbar."},
    {IDS_ENTRY_OTHER_PROGRAM, "Der gefundene Eintrag gehört zu einem anderen Programm."},
    {IDS_ENTRY_UNKNOWN_KEY, "Der Eintrag ist mit einem unbekannten Schlüssel signiert: '%1'"},
    {IDS_ENTRY_BAD_SIGNATURE, "Die Signatur des Eintrags ist ungültig."},

    {IDS_CANNOT_CREATE, "Die Datei '%1' kann nicht angelegt werden."},
    {IDS_DOWNLOAD_STOPPED, "Abgebrochen."},
    {IDS_TOO_MANY_BYTES, "Der Server sendet mehr als die signierten %1 Bytes."},
    {IDS_CANNOT_WRITE, "Die Datei '%1' kann nicht geschrieben werden."},
    {IDS_TOO_FEW_BYTES, "%1 Bytes erhalten, signiert sind %2."},
    {IDS_WRONG_CHECKSUM, "Die Prüfsumme der Datei ist nicht die signierte."},

    // The labels are the updater's field names, as the diagnostic mode has always shown them.
    {IDS_DEBUG_VERSION_TEST, "Versionstest: %1\r\n%2"},
    {IDS_DEBUG_FILES, "m_csQuellDatei=%1\r\nm_csZielDatei=%2\r\nm_csModulFileName=%3\r\n"},
    {IDS_DEBUG_DOWNLOAD, "Download: %1"},
    {IDS_DEBUG_COPIED, "Nach dem Kopieren (n=%1) von:\r\n%2\r\nnach\r\n%3\r\nbOk = %4\r\ndwError=%5"},

    {IDS_UNKNOWN_LAUNCH_RECORD,
     "Software - Update nicht möglich\n\nZephyrel kennt die Fassung der Startdaten von Kestrix nicht."},
};

// Built at compile time from the updater's own table followed by the shared table, so the joined
// table costs no work at start. Any id that the updater also needs from the shared set comes
// through this join.
constexpr auto kUpdaterStrings = JoinStringTables(kOwnStrings, kSharedStrings);

} // namespace

// Returns a view over the joined table. The table has static storage in this file, so the span
// stays valid for the whole run, and callers may keep it.
std::span<const platform::StringEntry> UpdaterStringTable()
{
    // The joined table turns into a span that only views it: no entry is copied, and the size
    // comes from the table itself.
    return kUpdaterStrings;
}
