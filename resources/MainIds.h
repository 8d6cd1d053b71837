// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/MainSoundIds.h"
#include "resources/MainStringIds.h"

// Every numbered resource of Kestrix that belongs to its windows: dialogs, controls, menu commands, icons
// and the embedded updater. The strings and the end sounds, which the logic loads by number too, are
// declared in MainStringIds.h and MainSoundIds.h. Each number is declared once; templates, string tables
// and window code use these names. A control's number may recur in another dialog under another name; a
// string whose number equals a control's or command's id holds that control's prompt and tooltip.

// Dialogs, menus, icons and the embedded program.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_KESTRIX_DIALOG = 102;
inline constexpr int IDD_CODECS = 109; // codec panel: MPEG2, MP4, FLV, pictures, audio
inline constexpr int IDD_FFMPEG = 107; // converter page of the parameters sheet
inline constexpr int IDD_KORREKTURZEIT = 132;
inline constexpr int IDD_DATEINAME = 133;
inline constexpr int IDD_OUTPUT = 134;
inline constexpr int IDD_RENAME = 135; // panel of the rename profile
inline constexpr int IDD_START = 142;
inline constexpr int IDD_CODECS_WEBM = 143;
inline constexpr int IDD_CODECS_EX = 144; // panel with codec lists
inline constexpr int IDR_MAINFRAME = 128; // the program icon
inline constexpr int IDR_MAINMENU = 131;
inline constexpr int IDR_EXE_UPDATER = 135; // resource "EXE": the built updater program

// Menu commands (menu 131).
inline constexpr int ID_DATEI_PARAMETER = 32771;
inline constexpr int ID_APP_EXIT = 32772;
inline constexpr int ID_DATEI_NEU = 32773;
inline constexpr int ID_APP_ABOUT = 32775;
inline constexpr int ID_AKTION_KORREKTURZEIT = 32776;
inline constexpr int ID_AKTION_BEENDEN = 32777;
inline constexpr int ID_DATEI_PROFIL_SPEICHERN = 32778;
inline constexpr int ID_HILFE_ZEPHYREL = 32779;
inline constexpr int ID_DATEI_HINZUFUEGEN = 32780;
inline constexpr int ID_DATEI_ORDNER_HINZUFUEGEN = 32781;
inline constexpr int ID_DATEI_ENTFERNEN = 32782;
inline constexpr int ID_AKTION_START = 32783;
inline constexpr int ID_AKTION_FEHLERHAFTE = 32784;
inline constexpr int ID_AKTION_ALLE_ABBRECHEN = 32785;
inline constexpr int ID_AKTION_FORTSETZEN = 32790;

// Status bar panes of the main dialog.
inline constexpr int ID_STATUS_PROMPT = 0;
inline constexpr int ID_STATUS_COUNT = 5000;

// Main dialog (102).
inline constexpr int IDC_INPUT_LIST = 1003;
inline constexpr int IDC_PROFILE = 1004;
inline constexpr int IDC_PLACEHOLDER = 1007;
inline constexpr int IDC_PROFILE_GROUP = 1018;
inline constexpr int IDC_START = 1027;
inline constexpr int IDC_CORRECTION = 1034;
inline constexpr int IDC_CALCULATE = 1043;
inline constexpr int IDC_CLOSE_OUTPUT = 1044;
inline constexpr int IDC_OUTPUT_FRAME = 1055;
inline constexpr int IDC_INPUT_FRAME = 1056;
inline constexpr int IDC_OUTPUT_NAME = 1058;
inline constexpr int IDC_START_DIALOG = 1063;

// About dialog (100).
inline constexpr int IDC_VERSION = 1041;
inline constexpr int IDC_SETTINGS_FILE = 1046;
inline constexpr int IDC_EMAIL = 1047;
inline constexpr int IDC_HTML = 1048;

// Codec panels (109, 143, 144, 135).
inline constexpr int IDC_CODEC = 1022;
inline constexpr int IDC_EXTENSION = 1023;
inline constexpr int IDC_VIDEO = 2028;
inline constexpr int IDC_AUDIO = 2029;
inline constexpr int IDC_WIDTH = 2026;
inline constexpr int IDC_HEIGHT = 2027;
inline constexpr int IDC_BITRATE = 2018;
inline constexpr int IDC_FRAMERATE = 2019;
inline constexpr int IDC_PROGRESSIVE = 2014;
inline constexpr int IDC_LEVEL = 1059;
inline constexpr int IDC_FAST = 1065;
inline constexpr int IDC_MODE_143 = 1068;
inline constexpr int IDC_CRF_143 = 1069;
inline constexpr int IDC_QMIN = 1070;
inline constexpr int IDC_QMAX = 1071;
inline constexpr int IDC_VIDEO_CODEC = 3000;
inline constexpr int IDC_MODE_144 = 2101;
inline constexpr int IDC_CRF_144 = 2100;
inline constexpr int IDC_AUDIO_CODEC = 3001;
inline constexpr int IDC_IMAGE_SERIES = 1078;
inline constexpr int IDC_TRANSPARENT = 1077;
inline constexpr int IDC_AUDIO_BITRATE = 2020;
inline constexpr int IDC_SAMPLERATE = 2021;
inline constexpr int IDC_AUDIO_AC3 = 1066;
inline constexpr int IDC_AUDIO_AAC = 1067;
inline constexpr int IDC_FRAME_COUNT = 2022;
inline constexpr int IDC_START_POSITION = 2023;
inline constexpr int IDC_LENGTH = 2024;
inline constexpr int IDC_STATIC_BREITE = 1009; // labels the code shows, hides or restyles
inline constexpr int IDC_STATIC_BITRATE = 1010;
inline constexpr int IDC_STATIC_FRAMERATE = 1011;
inline constexpr int IDC_STATIC_CODEC = 1012;
inline constexpr int IDC_STATIC_EXT = 1013;
inline constexpr int IDC_STATIC_VIDEOCODEC = 1014;
inline constexpr int IDC_STATIC_AUDIOBITRATE = 1015;
inline constexpr int IDC_STATIC_SAMPLERATE = 1016;
inline constexpr int IDC_STATIC_FRAMEANZAHL = 1017;
inline constexpr int IDC_STATIC_STARTPOSITION = 1018;
inline constexpr int IDC_STATIC_LAENGE = 1019;
inline constexpr int IDC_STATIC_AUDIOCODEC = 1020;
inline constexpr int IDC_STATIC_HOEHE = 1024;
inline constexpr int IDC_STATIC_LEVEL = 1060;
inline constexpr int IDC_STATIC_UMBENENNEN = 1062;
inline constexpr int IDC_STATIC_MODUS = 1072;
inline constexpr int IDC_STATIC_QUALITAET = 3002;
inline constexpr int IDC_STATIC_MODUS_EX = 3003;

// Converter page (107).
inline constexpr int IDC_FFMPEG_PATH = 1000;
inline constexpr int IDC_PARALLEL = 1001;
inline constexpr int IDC_PARALLEL_SPIN = 1002;
inline constexpr int IDC_PROFILE_PATH = 1003;
inline constexpr int IDC_THREAD_COUNT = 1004;
inline constexpr int IDC_THREAD_COUNT_SPIN = 1005;
inline constexpr int IDC_VERSION_QUERY = 1049; // "Version ..."
inline constexpr int IDC_WITH_SOUND = 1061;

// Execution page of the parameters sheet: this machine or a Slurm cluster.
inline constexpr int IDD_AUSFUEHRUNG = 150;
inline constexpr int IDC_RUN_LOCAL = 1100;
inline constexpr int IDC_RUN_CLUSTER = 1101;
inline constexpr int IDC_PARTITION = 1102;
inline constexpr int IDC_SRUN_OPTIONS = 1103;
inline constexpr int IDC_CPUS_PER_RUN = 1104;
inline constexpr int IDC_CPUS_PER_RUN_SPIN = 1105;
inline constexpr int IDC_CLUSTER_PARALLEL = 1106;
inline constexpr int IDC_CLUSTER_PARALLEL_SPIN = 1107;

// Output name page (133). The naming mode is stored as the id of its radio button.
inline constexpr int IDC_NAME_ORIGINAL = 1073;
inline constexpr int IDC_NAME_DATE = 1074;
inline constexpr int IDC_NAME_SIZE = 1075;
inline constexpr int IDC_CHANGE_FILE_DATE = 1054;
inline constexpr int IDC_POST_STRING = 1019;
inline constexpr int IDC_DATE_FORMAT = 1035;
inline constexpr int IDC_OUTPUT_FOLDER = 1036;
inline constexpr int IDC_APPEND_ORIGINAL = 1037;
inline constexpr int IDC_USE_ORIGINAL = 1038;
inline constexpr int IDC_EXAMPLE_INPUT = 1039;
inline constexpr int IDC_EXAMPLE_OUTPUT = 1040;
inline constexpr int IDC_FIXED_NAME = 1076;
inline constexpr int IDC_EXISTING_OUTPUTS = 1110; // what a batch does with output files that are there already

// Correction calculator (132).
inline constexpr int IDC_CORRECTION_HINT = 1028;
inline constexpr int IDC_FILE_DATE = 1029;
inline constexpr int IDC_FILE_TIME = 1030;
inline constexpr int IDC_REFERENCE_DATE = 1031;
inline constexpr int IDC_REFERENCE_TIME = 1032;
inline constexpr int IDC_CORRECTION_RESULT = 1033;
inline constexpr int IDC_CORRECTION_LIMITED = 1080; // shown while the result is a limit of its range

// Output window (134).
inline constexpr int IDC_TEXTCTRL = 1057;

// Start dialog (142).
inline constexpr int IDC_START_ARGUMENTS = 1064;
