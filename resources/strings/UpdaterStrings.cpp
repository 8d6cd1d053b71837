#include "strings/UpdaterStrings.h"

namespace {

constexpr platform::StringEntry kUpdaterStrings[] = {
    {101, "Inf&o über Zephyrel..."},
    {102, "Suche nach Software Update ..."},
    {103, "Zur Zeit ist keine Verbindung zum Updateserver möglich !"},
    {104, "Es steht eine neuere Version zur Verfügung."},
    {105, "Es gibt keine neuere Version."},
    {106, "Die neue Software wird heruntergeladen ..."},
    {107, "Abbrechen"},
    {108, "Fenster schließen"},
    {109, "Soll die laufende Aktion abgebrochen werden ?"},
    {110, "Die Aktion wurde abgebrochen."},
    {111, "Download ist nicht möglich !"},
    {112, "Die neue Software wurde erfolgreich heruntergeladen."},
    {113, "Fehler beim Verschieben der Datei"},
    {116, "Umkopieren der neuen Version nicht möglich !"},
    // Two blanks before "wieder", as the text has always been.
    {117, "Mit dem Pushbutton \"Neue Software verschieben\" kann die heruntergeladene Datei verschoben "
          "werden.\n\nWird der Pushbutton \"Fenster schließen\" gedrückt, so wird die heruntergeladene Datei "
          "gelöscht und das alte Programm wird  wieder aufgerufen."},
};

} // namespace

std::span<const platform::StringEntry> UpdaterStringTable()
{
    return kUpdaterStrings;
}
