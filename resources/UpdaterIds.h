#pragma once

// Every dialog, control, command, string and icon id of Zephyrel, declared once.

// Dialogs.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_ZEPHYREL_DIALOG = 102;
inline constexpr int IDD_VERSIONSTEST = 130;
inline constexpr int IDD_DOWNLOAD = 131;

// Icon.
inline constexpr int IDR_MAINFRAME = 128;

// Controls.
inline constexpr int IDC_TITEL = 1000;
inline constexpr int IDC_PROGRESS = 1002;
inline constexpr int IDC_PROZENT = 1003;
inline constexpr int IDC_HINWEIS = 1004;
inline constexpr int IDC_BUILD = 1004; // the About dialog's build line
inline constexpr int IDC_DATEIGROESSE = 1007;
inline constexpr int IDC_BTN_ZUM_DOWNLOAD = 1009;
inline constexpr int IDC_DOWNLOAD_PFAD = 1012;
inline constexpr int IDC_BTN_VERSCHIEBEN = 1014;
inline constexpr int IDC_SPEED = 1015;
inline constexpr int IDC_DOWNLOAD_URL = 1016;

// System menu command of the About entry.
inline constexpr int IDM_ABOUTBOX = 0x0010;

// Strings.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_SUCHE_UPDATE = 102;
inline constexpr int IDS_KEINE_VERBINDUNG = 103;
inline constexpr int IDS_NEUERE_VERSION = 104;
inline constexpr int IDS_KEINE_NEUERE_VERSION = 105;
inline constexpr int IDS_DOWNLOAD_LAEUFT = 106;
inline constexpr int IDS_ABBRECHEN = 107;
inline constexpr int IDS_FENSTER_SCHLIESSEN = 108;
inline constexpr int IDS_AKTION_ABBRECHEN = 109;
inline constexpr int IDS_AKTION_ABGEBROCHEN = 110;
inline constexpr int IDS_DOWNLOAD_UNMOEGLICH = 111;
inline constexpr int IDS_DOWNLOAD_ERFOLGREICH = 112;
inline constexpr int IDS_VERSCHIEBEN_FEHLER = 113;
inline constexpr int IDS_UMKOPIEREN_UNMOEGLICH = 116;
inline constexpr int IDS_HINWEIS_VERSCHIEBEN = 117;
