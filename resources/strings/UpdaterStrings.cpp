#include "resources/strings/UpdaterStrings.h"

#include "resources/UpdaterIds.h"

namespace {

constexpr platform::StringEntry kUpdaterStrings[] = {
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
    {IDS_UNKNOWN_LAUNCH_RECORD,
     "Software - Update nicht möglich\n\nZephyrel kennt die Fassung der Startdaten von Kestrix nicht."},
};

} // namespace

std::span<const platform::StringEntry> UpdaterStringTable()
{
    return kUpdaterStrings;
}
