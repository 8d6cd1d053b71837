#include "strings/MainStrings.h"

// Texts whose number is a control's or command's id have the form "prompt\ntooltip"; "\r" inside the
// tooltip starts a new tooltip line.
namespace {

constexpr platform::StringEntry kMainStrings[] = {
    // Messages and status texts.
    {200, "Parameter"},
    {201, "Es wurden Daten geändert.\nSollen die Änderungen verworfen werden ?"},
    {203, "Codec ist unerlaubt"},
    {204, "Es wird die Differenz zwischen dem Referenzdatum\nund dem Änderungsdatum der Originaldatei berechnet."},
    {205, "\nDiese errechnete Differenz in Sekunden wird zum Änderungsdatum addiert und das Ergebnis ist das neue "
          "korrigierte Änderungsdatum."},
    {206, "Das Programm kann nicht beendet werden, weil noch Konvertierungen laufen.\nDiese erst mit dem Menüpunkt "
          "Aktion / Konvertierungen beenden stoppen."},
    {207, "Fertig"},
    {208, "In Arbeit"},
    {209, "Fehler"},
    {210, "(Fehlercode = %d)"},
    {211, "Es gibt noch kein Profil - Verzeichnis oder es existiert nicht mehr.\nErst unter dem Menüpunkt \"Datei / "
          "Parameter...\" anlegen"},
    {212, "Das Profil - Verzeichnis ist noch nicht vorhanden.\nSoll es jetzt angelegt werden ?"},
    {214, "Datei kann nicht angelegt werden."},
    {215, "Dieser Dateiname darf nicht verwendet werden, weil er als Profil bereits in der Combobox steht.\nBitte "
          "einen anderen Dateinamen wählen."},
    {216, "Keine Eingabedateien zum Konvertieren angegeben.\nDie zu konvertierenden Dateien mit Drag and Drop in die "
          "Eingabeliste ziehen."},
    {217, "Die Datei FFMPEG.EXE ist nicht vorhanden.\nDiese Datei ist jedoch zwingend notwendig.\nDas Verzeichnis "
          "und der Dateiname (FFMPEG.EXE) müssen im Dialog \"Parameter\" (Menü: Datei / Parameter ...) eingetragen "
          "werden."},
    {218, "Die Datei:\n\"%s\"\nist nicht vorhanden."},
    {219, "Abbruch"},
    {220, "Soll die Konvertierung dieser Datei abgebrochen werden?"},
    {222, "%d Datei(en) erfolgreich verarbeitet\n%d Fehler\n%d Datei(en) abgebrochen"},
    {223, "Programm abgebrochen"},
    {224, "Statistik"},
    {225, "%3I64d%%, Restzeit (Min:Sek) %I64d:%02I64d"},

    // Controls of the main dialog.
    {1003, "\nListe der zu konvertierenden Videodateien"},
    {1004, "\nHier kann ein Ausgabeprofil ausgewählt werden"},
    {1027, "\nEs wird mit der Konvertierung der Videos begonnen"},
    {1034, "\nDieser Wert kann im Menü unter Aktion / Berechnen der Korrekturzeit ... bestimmt werden.\rDieser Wert "
           "wird zum Änderungsdatum jeder konvertierten Datei addiert."},
    {1043, "\nHier kann der Korrekturwert für das Änderungsdatum berechnet werden."},
    {1044, "\nNach der erfolgreichen Konverierung wird das entsprechende Ausgabefenster geschlossen.\rIm Fehlerfall "
           "bleibt es jedoch geöffnet."},

    // Output name page.
    {1054, "\nDas Änderungsdatum der konvertierten Datei auf das Änderungsdatum der Eingabedatei einschliesslich des "
           "Korrekturwertes setzen"},

    // Codec settings panels.
    {1065, "\nWenn angekreuzt, so wird die Konvertierung schneller. Eventuell leidet die Bildqualität darunter."},
    {1066, "\nBeste Audioqualität, jedoch nicht für Flashplayer (Internet) geeignet, weil keine Tonausgabe (nur für "
           "MP4)"},
    {1067, "\nZwingend notwendig für Flashplayer (Internet), jedoch nicht so gute Qualität (nur für MP4)"},
    {1068, "\nVideomodus auswählen.\r Beste Qualität mit Konstanter Qualitätsmodus."},
    {1069, "\nNur für Konstanter Qualitätsmodus\r4 bis 13, Standard ist 10\rniedrige Werte = bessere Qualität"},
    {1070, "\nNur für Konstanter Qualitätsmodus\r0 bis 63, Standard ist 4\rniedrige Werte = bessere Qualität"},
    {1071, "\nNur für Konstanter Qualitätsmodus\rQMIN bis 63, Standard ist 63\rniedrige Werte = bessere Qualität"},
    {2014, "\nWenn angekreuzt, so wird das Video progressiv (ohne Zeilensprünge) ausgegeben"},
    {2018, "\nVideobitrate in kBit / Sekunde\rJe höher der Wert, je besser die Qualität"},
    {2019, "\nAnzahl der Bilder / Sekunde.\rNormal sind 25 Bilder / Sekunde."},
    {2020, "\nAudiobitrate in kBit / Sekunde."},
    {2021, "\nAudio Samplerate in kHz.\rNormal sind 48 kHz.\rBei Codec=FLV nur erlaubt: 44.100 oder 22.050 oder "
           "11.025"},
    {2022, "\nAnzahl der Frames (Bilder) die ausgegeben werden"},
    {2023, "\nStart der Ausgabe nach \"Startposition\" Sekunden"},
    {2024, "\nLänge der Ausgabe in Sekunden"},
    {2026, "\nBreite des Ausgabevideos"},
    {2027, "\nHöhe des Ausgabevideos"},
    {2028, "\nWenn angekreuzt, so mit Videoausgabe"},
    {2029, "\nWenn angekreuzt, so mit Audioausgabe"},
    {2100, "\nQualitätswert (CRF) im Bereich von 4 bis 63.\rKleinere Werte erzeugen eine bessere Qualität."},

    // Menu commands: the prompt shown in the status bar while the item is highlighted.
    {32771, "Der Parameterdialog wird angezeigt"},
    {32772, "Das Programm wird beendet"},
    {32773, "Es werden alle Einträge der Eingabeliste entfernt"},
    {32775, "Das Info-Fenster wird angezeigt"},
    {32776, "Hier kann der Korrekturwert für das Änderungsdatum berechnet werden."},
    {32777, "Es werden keine Konvertierungen mehr angefangen.Laufende werden nicht abgebrochen."},
    {32778, "Ein eigenes Profil kann hier abgespeichert werden."},

    // The idle prompt of the status bar.
    {57345, "Bereit"},
};

} // namespace

std::span<const platform::StringEntry> MainStringTable()
{
    return kMainStrings;
}
