// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/strings/MainStrings.h"

#include "common/ui/MenuPrompts.h"
#include "resources/MainIds.h"
#include "resources/strings/SharedStrings.h"

// Texts whose number is a control's or command's id have the form "prompt\ntooltip"; "\r" inside the
// tooltip starts a new tooltip line.
namespace {

// Each entry pairs a number with its text. Texts use two formatting styles: some take printf-style
// specifiers such as %d, %s or %I64d, others take numbered placeholders %1, %2, and each text must
// keep the style its caller formats with. IDS_PROFILE_FILTER uses %1 twice. For
// IDS_OVERALL_PROGRESS, the values 42, 7 and 5 give " 42%, Restzeit (Min:Sek) 7:05". Control
// entries start with "\n", so their prompt is empty and only a tooltip remains. Menu command
// entries have no "\n" and hold only the prompt. The text under IDS_MENU_REMOVE is a separate copy
// of the Entfernen menu item's text.
constexpr platform::StringEntry kOwnStrings[] = {
    // Messages and status texts.
    {IDS_PARAMETER_CAPTION, "Parameter"},
    {IDS_DISCARD_CHANGES, "Es wurden Daten geändert.\nSollen die Änderungen verworfen werden ?"},
    {IDS_CODEC_REFUSED, "Codec ist unerlaubt"},
    {IDS_CORRECTION_HINT,
     "Es wird die Differenz zwischen dem Referenzdatum\nund dem Änderungsdatum der Originaldatei berechnet."},
    {IDS_CORRECTION_HINT_2,
     "\nDiese errechnete Differenz in Sekunden wird zum Änderungsdatum addiert und das Ergebnis ist das neue "
     "korrigierte Änderungsdatum."},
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
     "Die Datei ffmpeg ist nicht vorhanden.\nDiese Datei ist jedoch zwingend notwendig.\nDas Verzeichnis "
     "und der Dateiname (ffmpeg) müssen im Dialog \"Parameter\" (Menü: Datei / Parameter ...) eingetragen "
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
    {IDS_CLUSTER_NO_SRUN,
     "Das Programm srun ist nicht vorhanden.\nFür Konvertierungen im Slurm-Cluster muss der Slurm-Client "
     "installiert sein, oder im Dialog \"Parameter\" (Menü: Datei / Parameter ...) auf der Seite "
     "\"Ausführung\" \"Auf diesem Rechner\" gewählt werden.\nEs wurde keine Konvertierung gestartet."},
    {IDS_CLUSTER_CHECK_FAILED,
     "Die Prüfung der Pfade im Slurm-Cluster konnte nicht laufen.\nEs wurde keine Konvertierung "
     "gestartet.\n\nMeldung von Slurm:\n%s"},
    {IDS_CLUSTER_PATHS_UNSEEN,
     "Die Knoten des Slurm-Clusters sehen nicht alle Dateien unter denselben Pfaden wie dieser Rechner.\nEs "
     "wurde keine Konvertierung gestartet."},
    {IDS_CLUSTER_CONVERTER_UNSEEN, "Der Konverter ist auf den Knoten nicht ausführbar:"},
    {IDS_CLUSTER_INPUTS_UNSEEN, "Diese Eingabedateien sind auf den Knoten nicht lesbar:"},
    {IDS_CLUSTER_FOLDERS_UNSEEN, "In diese Ausgabeverzeichnisse können die Knoten nicht schreiben:"},
    {IDS_USE_FOUND_CONVERTER,
     "Die Datei:\n\"%1\"\nist nicht vorhanden.\nSoll stattdessen die Datei:\n\"%2\"\nverwendet werden ?"},
    {IDS_OUTPUT_COLLISIONS,
     "Diese Ausgabedateien würden eine Eingabedatei oder die Ausgabedatei einer anderen Zeile "
     "überschreiben:\n\n%1\n\nMit \"Nummerieren\" wird an ihren Namen eine Nummer angehängt (Name_1, Name_2, "
     "...)."},
    {IDS_BUTTON_NUMBER, "&Nummerieren"},
    {IDS_BUTTON_CANCEL, "&Abbrechen"},
    {IDS_ASK_ABORT_ALL,
     "Sollen alle laufenden Konvertierungen abgebrochen werden ?\nIhre Ausgabedateien werden gelöscht, weitere "
     "Konvertierungen werden nicht angefangen."},
    {IDS_REMAINING_MINUTES, "noch ca. %1 min"},
    {IDS_REMAINING_HOURS, "noch ca. %1 Std. %2 min"},
    {IDS_REMAINING_LESS, "noch weniger als 1 min"},
    {IDS_ASK_ABORT_AND_END,
     "Es laufen noch Konvertierungen.\nSollen alle Konvertierungen abgebrochen und das Programm beendet werden ?\n"
     "Ihre Ausgabedateien werden gelöscht."},
    {IDS_USAGE,
     "Aufruf: Kestrix [Optionen] [Dateien und Ordner ...]\n\n"
     "Kestrix wandelt Video-, Audio- und Bilddateien mit ffmpeg um. Die genannten Dateien und die Dateien der\n"
     "genannten Ordner (Pfade oder file://-Adressen) kommen in die Eingabeliste, als ob sie auf das Fenster\n"
     "gezogen worden wären.\n\n"
     "Optionen:\n"
     "  -h, --help     diese Hilfe anzeigen und beenden\n"
     "  --version      die Version anzeigen und beenden\n"
     "  --neues-fenster\n"
     "                 ein eigenes Fenster öffnen; sonst kommen die Dateien in das Kestrix-Fenster,\n"
     "                 das auf diesem Bildschirm schon offen ist, und dieser Aufruf endet\n"
     "  --             alles Weitere sind Dateinamen, auch wenn sie mit \"-\" beginnen\n"},
    {IDS_UNKNOWN_OPTION, "Kestrix: unbekannte Option \"%1\"\nMit \"Kestrix --help\" werden die Optionen angezeigt.\n"},
    {IDS_EXISTING_OUTPUTS,
     "Diese Ausgabedateien sind bereits vorhanden:\n\n%1\n\nMit \"Überschreiben\" werden sie ersetzt. Mit "
     "\"Nummerieren\" wird an die Namen der neuen Dateien eine Nummer angehängt (Name_1, Name_2, ...). Mit "
     "\"Überspringen\" werden diese Eingabedateien nicht konvertiert.\n\nIm Dialog \"Parameter\" (Seite "
     "\"Ausgabedateiname\") kann die Wahl für alle Konvertierungen festgelegt werden."},
    {IDS_BUTTON_OVERWRITE, "Ü&berschreiben"},
    {IDS_BUTTON_SKIP, "Über&springen"},
    {IDS_STATUS_SKIPPED, "Übersprungen"},
    {IDS_STATUS_INTERRUPTED, "Unterbrochen"},
    {IDS_JOURNAL_RESUME,
     "Kestrix wurde während einer Konvertierung beendet: %1 Datei(en) wurden nicht fertig konvertiert.\n\n"
     "Mit \"Fortsetzen\" werden sie jetzt mit denselben Einstellungen konvertiert. Bereits fertige Dateien werden "
     "nicht noch einmal konvertiert."},
    {IDS_BUTTON_RESUME, "Fortsetzen"},
    {IDS_BUTTON_NOT_RESUME, "Nicht fortsetzen"},
    {IDS_JOURNAL_DAMAGED,
     "Die gesicherte Eingabeliste ist beschädigt oder stammt nicht von dieser Version von Kestrix. Sie wurde "
     "nicht geladen und unter\n\n%1\n\naufbewahrt. Kestrix beginnt mit einer leeren Eingabeliste."},
    {IDS_JOURNAL_UNAVAILABLE,
     "Die Eingabeliste kann im Ordner\n\n%1\n\nnicht gesichert werden (Fehlercode = %2). Nach einem Absturz "
     "ist sie verloren."},
    {IDS_EXISTING_CHOICE_ASK, "Nachfragen"},
    {IDS_EXISTING_CHOICE_OVERWRITE, "Überschreiben"},
    {IDS_EXISTING_CHOICE_NUMBER, "Nummerieren"},
    {IDS_EXISTING_CHOICE_SKIP, "Überspringen"},
    {IDS_OUTPUT_CLAIMED_ELSEWHERE,
     "Die Ausgabedatei \"%1\" wird gerade von einer anderen Konvertierung geschrieben (von einem anderen "
     "Kestrix, einem anderen Benutzer oder auf einem anderen Rechner). Diese Datei wird hier nicht konvertiert."},
    {IDS_OUTPUT_CLAIM_FAILED, "Die vorläufige Ausgabedatei \"%1\" kann nicht angelegt werden: %2"},
    {IDS_OUTPUT_NAME_TAKEN, "Die Ausgabedatei \"%1\" ist inzwischen von anderer Seite angelegt worden und wird "
                            "nicht überschrieben. Das Ergebnis dieser Konvertierung wurde verworfen."},
    {IDS_OUTPUT_PLACE_FAILED,
     "Die fertige Ausgabe kann nicht unter dem Namen \"%1\" abgelegt werden: %2\nDas Ergebnis dieser "
     "Konvertierung wurde verworfen."},

    // The main window and its links.
    {IDS_COLUMN_STATUS, "Status"},
    {IDS_COLUMN_INPUT, "Eingabedatei"},
    {IDS_COLUMN_SIZE, "Größe"},
    {IDS_COLUMN_MODIFIED, "Änderungsdatum"},
    {IDS_COLUMN_OUTPUT, "Ausgabedatei"},
    {IDS_INPUT_LIST_NAME, "Eingabe"},
    {IDS_MENU_REMOVE, "Aus der Liste &entfernen\tEntf"},
    {IDS_ADD_FOLDER_CAPTION, "Ordner hinzufügen"},
    {IDS_ADD_FILES_CAPTION, "Dateien hinzufügen"},
    {IDS_START_ARGUMENTS_NAME, "Startparameter"},
    {IDS_MAIL_SUBJECT, "Hier den Betreff eintragen"},
    {IDS_MAIL_BODY, "Hier die Hinweise oder Wünsche eintragen."},
    {IDS_MAIL_TOOLTIP, "Hinweise oder Wünsche für das Programm an '%1' senden."},
    {IDS_WEB_TOOLTIP, "Zur Software Seite."},
    {IDS_PROFILE_COPY_SUFFIX, "_Kopie"},
    {IDS_PROFILE_FILTER, "Kestrix Profile (*%1)|*%1|Alle Dateien (*.*)|*.*||"},
    {IDS_VERSION_LINE, "Kestrix %1\n"},
    {IDS_VERSION_TITLE, "Version"},

    // File errors.
    {IDS_READ_END_OF_FILE, "Beim Lesen der Datei \"%1\" wurde unerwartet das Dateiende erreicht."},
    {IDS_READ_FAILED, "Beim Lesen der Datei \"%1\" ist ein Fehler aufgetreten."},
    {IDS_PROFILE_NAMELESS, "Die Datei \"%1\" enthält kein Profil: der Profilname fehlt."},
    {IDS_WRITE_FAILED, "Beim Schreiben der Datei \"%1\" ist ein Fehler aufgetreten."},
    {IDS_LABEL_CODEC, "Codec"},
    {IDS_LABEL_EXTENSION, "Dateierweiterung"},
    {IDS_LABEL_EXT, "Ext"},

    // The settings file could not be written.
    {IDS_SETTINGS_NOT_SAVED,
     "Die Einstellungen konnten nicht gespeichert werden.\n\nDatei: \"%1\"\n%2\n\nDie Änderung gilt daher nicht."},
    {IDS_SETTINGS_LOCKED,
     "Ein anderes Programm (etwa ein zweites laufendes Kestrix) hält die Datei länger als 3 Sekunden gesperrt."},
    {IDS_SETTINGS_NOT_A_FILE, "An ihrer Stelle steht keine gewöhnliche Datei."},
    {IDS_SETTINGS_NAME_REFUSED, "Der Name der Einstellung kann in der Datei nicht stehen."},
    {IDS_SETTINGS_READ_ONLY, "Der Ordner oder die Datei ist schreibgeschützt."},
    {IDS_SETTINGS_DISK_FULL, "Auf dem Datenträger ist nicht genug Platz frei."},
    {IDS_SETTINGS_NO_FOLDER, "Der Ordner der Datei existiert nicht."},
    {IDS_SETTINGS_ERROR_CODE, "Fehlercode = %1"},

    // A conversion's run.
    {IDS_OUTPUT_END_BANNER, "\n************** Fertig **************\n\n"},
    {IDS_PIPE_FAILED, "Stdout pipe creation failed\n"},
    {IDS_START_FAILED, "Create process failed with"},
    {IDS_CLOSE_PIPE_FAILED, "Closing handle failed"},
    {IDS_OUTPUT_END_FAILED, "\n************** Fehler **************\n\n"},
    {IDS_OUTPUT_END_ABORTED, "\n************** Abbruch **************\n\n"},
    {IDS_OUTPUT_INCOMPLETE, "Ausgabe unvollständig: %1 s von %2 s"},

    // The updater's launch.
    {IDS_UPDATE_WINDOW_TITLE, "Software - Update"},
    {IDS_UPDATE_IMPOSSIBLE, "Software - Update nicht möglich"},
    {IDS_UPDATE_IMPOSSIBLE_WHY, "Software - Update nicht möglich\n\n%1"},
    {IDS_UPDATE_VALUE_TOO_LONG,
     "Software - Update nicht möglich\n\n%1 ist mit %2 Zeichen zu lang (höchstens %3 Zeichen)."},
    {IDS_UPDATE_NO_WINDOW, "Erst muss CreateMyWindow aufgerufen werden"},
    {IDS_UPDATE_PACKAGED,
     "Software - Update nicht möglich\n\nZephyrel kann die Programmdatei \"%1\" nicht ersetzen. Updates für Kestrix "
     "kommen über die Paketverwaltung des Systems."},
    {IDS_UPDATE_VALUE_COMMAND, "Die Befehlszeile des Programms"},
    {IDS_UPDATE_VALUE_VERSION, "Die Programmversion"},
    {IDS_UPDATE_VALUE_PROGRAM, "Der Pfad des Programms"},
    {IDS_UPDATE_VALUE_TEMP_FOLDER, "Der Pfad des temporären Ordners"},
    {IDS_UPDATE_NOT_STARTED, "Software - Update nicht möglich\n\nZephyrel konnte nicht gestartet werden."},
    {IDS_UPDATE_NO_ANSWER, "Software - Update nicht möglich\n\nZephyrel hat sich nicht gemeldet."},

    // Codec box entries and their tooltips.
    {IDS_CODEC_NO_AUDIO, "ohne Audio"},
    {IDS_CODEC_COPY, "Kopieren"},
    {IDS_CODEC_AC3, "AC-3"},
    {IDS_CODEC_AAC, "AAC"},
    {IDS_CODEC_OPUS, "Opus"},
    {IDS_CODEC_VORBIS, "Vorbis"},
    {IDS_CODEC_FLAC, "FLAC"},
    {IDS_CODEC_X264, "H264 / X264"},
    {IDS_CODEC_X265, "H265 / X265"},
    {IDS_CODEC_AV1, "AV1 (SVT-AV1)"},
    {IDS_CODEC_VP8, "VP8"},
    {IDS_CODEC_VP9, "VP9"},
    {IDS_CODEC_CARD, "%1 / %2 (Grafikkarte)"},
    {IDS_HINT_NO_AUDIO, "Es wird kein Audio ausgegeben"},
    {IDS_HINT_COPY_AUDIO, "Audio wird von der Quelldatei kopiert und nicht neu kodiert.\nBitrate und Samplerate werden "
                          "ignoriert."},
    {IDS_HINT_COPY_VIDEO, "Video wird von der Quelldatei kopiert und nicht neu kodiert.\nBreite,Höhe,Bitrate und "
                          "Framerate werden ignoriert."},
    {IDS_HINT_AC3, "Codec ist AC-3, Audio Bitrate muß >= 96 sein"},
    {IDS_HINT_AAC_FLASH, "Codec ist AAC, Notwendig für Flash Wiedergabe"},
    {IDS_HINT_AAC, "Codec ist AAC"},
    {IDS_HINT_OPUS, "Codec ist Opus"},
    {IDS_HINT_OPUS_SAMPLERATE, "Codec ist Opus, Audio Samplerate muß 48, 24, 16, 12 oder 8 kHz sein"},
    {IDS_HINT_VORBIS, "Codec ist Vorbis, Audio Bitrate muß >= 96 sein"},
    {IDS_HINT_FLAC, "Codec ist FLAC (verlustfrei), die Audio Bitrate wird ignoriert"},
    {IDS_HINT_X264, "Codec ist x264"},
    {IDS_HINT_X265, "Codec ist x265"},
    {IDS_HINT_AV1, "Codec ist AV1 (SVT-AV1), kleinere Dateien als H.265 bei gleicher Qualität,\ndie Konvertierung "
                   "dauert jedoch länger"},
    {IDS_HINT_VP8, "Codec ist VP8 (VP9 liefert eine bessere Qualität als VP8)"},
    {IDS_HINT_VP9, "Codec ist VP9"},
    {IDS_HINT_CARD, "Codec ist %1 der Grafikkarte über %2.\nEs wird nur die Bitrate verwendet."},
    {IDS_HINT_CRF_OF_CODEC, "Qualitätswert (CRF) für %1 im Bereich von %2 bis %3, üblich sind %4 bis %5.\nKleinere "
                            "Werte erzeugen eine bessere Qualität."},

    // Rate modes and their tooltips.
    {IDS_MODE_VARIABLE_BITRATE, "Variable Bitrate"},
    {IDS_MODE_CONSTANT_QUALITY, "Konstanter Qualitätsmodus"},
    {IDS_MODE_CONSTRAINED_QUALITY, "Eingeschränkter Qualitätsmodus"},
    {IDS_MODE_CONSTANT_BITRATE, "Konstante Bitrate"},
    {IDS_HINT_MODE_BITRATE, "Es wird nur die Bitrate verwendet."},
    {IDS_HINT_MODE_CONSTANT_QUALITY, "Es wird nur der Qualitätswert (CRF) verwendet.\n%1\nKleinere Werte bedeuten "
                                     "bessere Qualität."},
    {IDS_HINT_MODE_CONSTRAINED_QUALITY, "Es wird der Qualitätswert (CRF) verwendet.\nDie erzeugte Bitrate bleibt "
                                        "unter der im Dialog angegebenen Bitrate.\n%1\nKleinere Werte bedeuten "
                                        "bessere Qualität."},
    {IDS_CRF_RANGE, "CRF=%1 bis %2."},
    {IDS_CRF_RANGE_OF_CODEC, "CRF=%1 bis %2 (%3)."},

    // Entries of the box "Profilgruppe".
    {IDS_GROUP_ALL, "Alle internen und externen Profile"},
    {IDS_GROUP_BUILT_IN, "Alle internen Profile"},
    {IDS_GROUP_FILES, "Alle externen Profile"},
    {IDS_GROUP_INTERNET, "Internet (nur interne Profile)"},
    {IDS_GROUP_PICTURE, "Einzelbild (nur interne Profile)"},
    {IDS_GROUP_AUDIO, "Audio (nur interne Profile)"},
    {IDS_GROUP_WEBM, "Webm Codex (nur interne Profile)"},
    {IDS_GROUP_4K, "4K Auflösung [3840x2160] (nur interne Profile)"},
    {IDS_GROUP_CURRENT, "Aktuelle Formate"},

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
    {ID_DATEI_HINZUFUEGEN, "Dateien werden mit dem Dateiauswahldialog in die Eingabeliste aufgenommen"},
    {ID_DATEI_ORDNER_HINZUFUEGEN, "Die Dateien eines Ordners werden in die Eingabeliste aufgenommen"},
    {ID_DATEI_ENTFERNEN, "Die markierten Einträge werden aus der Eingabeliste entfernt"},
    {ID_AKTION_START, "Es wird mit der Konvertierung der Videos begonnen"},
    {ID_AKTION_FEHLERHAFTE, "Nur die Dateien mit dem Status Fehler oder Abbruch werden noch einmal konvertiert"},
    {ID_AKTION_ALLE_ABBRECHEN, "Alle laufenden Konvertierungen werden abgebrochen und keine weiteren angefangen"},
    {ID_AKTION_FORTSETZEN, "Die nicht angefangenen Dateien der beendeten Konvertierung werden konvertiert"},

    // The idle prompt of the status bar.
    {ui::kIdleMessageId, "Bereit"},
};

// The tables are joined at compile time, own texts first and shared texts after, so the array
// holds the count of kOwnStrings plus that of kSharedStrings. The shared ids come from
// SharedStringIds.h and must differ from these, since both sets are found by number in this one
// array.
constexpr auto kMainStrings = JoinStringTables(kOwnStrings, kSharedStrings);

} // namespace

// The span covers the whole joined array, which has static storage, so the span stays valid for
// the program's life. Every call returns the same range.
std::span<const platform::StringEntry> MainStringTable()
{
    // std::array converts to a span of const entries without copying.
    return kMainStrings;
}
