#include "resources/strings/MainStrings.h"

#include "common/ui/MenuPrompts.h"
#include "resources/MainIds.h"

// Texts whose number is a control's or command's id have the form "prompt\ntooltip"; "\r" inside the
// tooltip starts a new tooltip line.
namespace {

constexpr platform::StringEntry kMainStrings[] = {
    // Messages and status texts.
    {IDS_PARAMETER_CAPTION, "Parameter"},
    {IDS_DISCARD_CHANGES, "Es wurden Daten geändert.\nSollen die Änderungen verworfen werden ?"},
    {IDS_CODEC_REFUSED, "Codec ist unerlaubt"},
    {IDS_CORRECTION_HINT,
     "Es wird die Differenz zwischen dem Referenzdatum\nund dem Änderungsdatum der Originaldatei berechnet."},
    {IDS_CORRECTION_HINT_2,
     "\nDiese errechnete Differenz in Sekunden wird zum Änderungsdatum addiert und das Ergebnis ist das neue "
     "korrigierte Änderungsdatum."},
    {IDS_CANNOT_CLOSE,
     "Das Programm kann nicht beendet werden, weil noch Konvertierungen laufen.\nDiese erst mit dem Menüpunkt "
     "Aktion / Konvertierungen beenden stoppen."},
    {IDS_STATUS_FINISHED, "Fertig"},
    {IDS_STATUS_WORKING, "In Arbeit"},
    {IDS_STATUS_FAILED, "Fehler"},
    {IDS_ERROR_CODE, "(Fehlercode = %d)"},
    {IDS_NO_PROFILE_FOLDER,
     "Es gibt noch kein Profil - Verzeichnis oder es existiert nicht mehr.\nErst unter dem Menüpunkt \"Datei / "
     "Parameter...\" anlegen"},
    {IDS_CREATE_PROFILE_FOLDER, "Das Profil - Verzeichnis ist noch nicht vorhanden.\nSoll es jetzt angelegt werden ?"},
    {IDS_CANNOT_CREATE_FILE, "Datei kann nicht angelegt werden."},
    {IDS_PROFILE_NAME_TAKEN,
     "Dieser Dateiname darf nicht verwendet werden, weil er als Profil bereits in der Combobox steht.\nBitte "
     "einen anderen Dateinamen wählen."},
    {IDS_NO_INPUT_FILES,
     "Keine Eingabedateien zum Konvertieren angegeben.\nDie zu konvertierenden Dateien mit Drag and Drop in die "
     "Eingabeliste ziehen."},
    {IDS_NO_CONVERTER,
     "Die Datei FFMPEG.EXE ist nicht vorhanden.\nDiese Datei ist jedoch zwingend notwendig.\nDas Verzeichnis "
     "und der Dateiname (FFMPEG.EXE) müssen im Dialog \"Parameter\" (Menü: Datei / Parameter ...) eingetragen "
     "werden."},
    {IDS_FILE_MISSING, "Die Datei:\n\"%s\"\nist nicht vorhanden."},
    {IDS_STATUS_ABORTED, "Abbruch"},
    {IDS_ASK_ABORT_RUN, "Soll die Konvertierung dieser Datei abgebrochen werden?"},
    {IDS_STATISTIC, "%d Datei(en) erfolgreich verarbeitet\n%d Fehler\n%d Datei(en) abgebrochen"},
    {IDS_STATISTIC_STOPPED, "Programm abgebrochen"},
    {IDS_STATISTIC_CAPTION, "Statistik"},
    {IDS_OVERALL_PROGRESS, "%3I64d%%, Restzeit (Min:Sek) %I64d:%02I64d"},
    {IDS_INEXACT_NAMES,
     "Diese Dateien wurden nicht in die Eingabeliste übernommen, weil ihr Name keine gültige UTF-8-Zeichenfolge "
     "ist.\nFFMPEG würde unter diesem Namen eine andere Datei suchen. Bitte die Dateien umbenennen.\n\n%s"},
    {IDS_INEXACT_NAMES_MORE, "... und %d weitere"},
    // %1 the field's label, %2 the most characters it takes.
    {IDS_TEXT_TOO_LONG, "Der Text im Feld \"%1\" ist zu lang.\nEs sind höchstens %2 Zeichen erlaubt."},
    {IDS_PROFILE_NAME_TOO_LONG, "Der Profilname ist zu lang.\nEs sind höchstens %1 Zeichen erlaubt."},
    {IDS_PROFILE_NAME_UNUSABLE, "Dieser Dateiname kann nicht als Profilname verwendet werden.\nDer Name darf nicht "
                                "leer sein und nicht mit einem Punkt beginnen."},
    // %1 the profile folder, %2 how many files, %3 the first of their names.
    {IDS_UNREADABLE_PROFILES, "Diese Profildateien im Verzeichnis \"%1\" wurden nicht geladen, weil sie "
                              "unvollständig sind, keinen Profilnamen enthalten oder nicht gelesen werden "
                              "konnten.\nAnzahl: %2\n\n%3"},

    // Controls of the main dialog.
    {IDC_INPUT_LIST, "\nListe der zu konvertierenden Videodateien"},
    {IDC_PROFILE, "\nHier kann ein Ausgabeprofil ausgewählt werden"},
    {IDC_START, "\nEs wird mit der Konvertierung der Videos begonnen"},
    {IDC_CORRECTION,
     "\nDieser Wert kann im Menü unter Aktion / Berechnen der Korrekturzeit ... bestimmt werden.\rDieser Wert "
     "wird zum Änderungsdatum jeder konvertierten Datei addiert."},
    {IDC_CALCULATE, "\nHier kann der Korrekturwert für das Änderungsdatum berechnet werden."},
    {IDC_CLOSE_OUTPUT,
     "\nNach der erfolgreichen Konverierung wird das entsprechende Ausgabefenster geschlossen.\rIm Fehlerfall "
     "bleibt es jedoch geöffnet."},

    // Output name page.
    {IDC_CHANGE_FILE_DATE,
     "\nDas Änderungsdatum der konvertierten Datei auf das Änderungsdatum der Eingabedatei einschliesslich des "
     "Korrekturwertes setzen"},

    // Codec settings panels.
    {IDC_FAST, "\nWenn angekreuzt, so wird die Konvertierung schneller. Eventuell leidet die Bildqualität darunter."},
    {IDC_AUDIO_AC3,
     "\nBeste Audioqualität, jedoch nicht für Flashplayer (Internet) geeignet, weil keine Tonausgabe (nur für "
     "MP4)"},
    {IDC_AUDIO_AAC, "\nZwingend notwendig für Flashplayer (Internet), jedoch nicht so gute Qualität (nur für MP4)"},
    {IDC_MODE_143, "\nVideomodus auswählen.\r Beste Qualität mit Konstanter Qualitätsmodus."},
    {IDC_CRF_143, "\nNur für Konstanter Qualitätsmodus\r4 bis 13, Standard ist 10\rniedrige Werte = bessere Qualität"},
    {IDC_QMIN, "\nNur für Konstanter Qualitätsmodus\r0 bis 63, Standard ist 4\rniedrige Werte = bessere Qualität"},
    {IDC_QMAX, "\nNur für Konstanter Qualitätsmodus\rQMIN bis 63, Standard ist 63\rniedrige Werte = bessere Qualität"},
    {IDC_PROGRESSIVE, "\nWenn angekreuzt, so wird das Video progressiv (ohne Zeilensprünge) ausgegeben"},
    {IDC_BITRATE, "\nVideobitrate in kBit / Sekunde\rJe höher der Wert, je besser die Qualität"},
    {IDC_FRAMERATE, "\nAnzahl der Bilder / Sekunde.\rNormal sind 25 Bilder / Sekunde."},
    {IDC_AUDIO_BITRATE, "\nAudiobitrate in kBit / Sekunde."},
    {IDC_SAMPLERATE,
     "\nAudio Samplerate in kHz.\rNormal sind 48 kHz.\rBei Codec=FLV nur erlaubt: 44.100 oder 22.050 oder "
     "11.025"},
    {IDC_FRAME_COUNT, "\nAnzahl der Frames (Bilder) die ausgegeben werden"},
    {IDC_START_POSITION, "\nStart der Ausgabe nach \"Startposition\" Sekunden"},
    {IDC_LENGTH, "\nLänge der Ausgabe in Sekunden"},
    {IDC_WIDTH, "\nBreite des Ausgabevideos"},
    {IDC_HEIGHT, "\nHöhe des Ausgabevideos"},
    {IDC_VIDEO, "\nWenn angekreuzt, so mit Videoausgabe"},
    {IDC_AUDIO, "\nWenn angekreuzt, so mit Audioausgabe"},
    {IDC_CRF_144, "\nQualitätswert (CRF) im Bereich von 4 bis 63.\rKleinere Werte erzeugen eine bessere Qualität."},

    // Menu commands: the prompt shown in the status bar while the item is highlighted.
    {ID_DATEI_PARAMETER, "Der Parameterdialog wird angezeigt"},
    {ID_APP_EXIT, "Das Programm wird beendet"},
    {ID_DATEI_NEU, "Es werden alle Einträge der Eingabeliste entfernt"},
    {ID_APP_ABOUT, "Das Info-Fenster wird angezeigt"},
    {ID_AKTION_KORREKTURZEIT, "Hier kann der Korrekturwert für das Änderungsdatum berechnet werden."},
    {ID_AKTION_BEENDEN, "Es werden keine Konvertierungen mehr angefangen.Laufende werden nicht abgebrochen."},
    {ID_DATEI_PROFIL_SPEICHERN, "Ein eigenes Profil kann hier abgespeichert werden."},

    // The idle prompt of the status bar.
    {ui::kIdleMessageId, "Bereit"},
};

} // namespace

std::span<const platform::StringEntry> MainStringTable()
{
    return kMainStrings;
}
