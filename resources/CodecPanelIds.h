/*
 * Declares the numbers of the codec panels' dialogs, of the labels their code works with and of
 * the texts they load, with the same values that MainIds.h and MainStringIds.h give them, some
 * under other names.
 */
#pragma once

// DRAFT: folds into MainIds.h.
#include "main/profiles/PanelControlIds.h"

// 109, 135, 143 and 144 are the numbers that MainIds.h gives IDD_CODECS, IDD_RENAME,
// IDD_CODECS_WEBM and IDD_CODECS_EX.
inline constexpr int IDD_CODECS_CLASSIC = 109;
inline constexpr int IDD_CODECS_RENAME = 135;
inline constexpr int IDD_CODECS_VP8 = 143;
inline constexpr int IDD_CODECS_EXTENDED = 144;

// The same values as MainIds.h's IDC_STATIC_* labels; a number may recur in another dialog, as
// 1018 is also the main dialog's IDC_PROFILE_GROUP.
inline constexpr int IDC_STATIC_BREITE = 1009;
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

// Texts are loaded by number, so 211 and 215 give the same strings as MainStringIds.h's
// IDS_NO_PROFILE_FOLDER and IDS_PROFILE_NAME_TAKEN.
inline constexpr int IDS_TEXT_TOO_LONG = 240;
inline constexpr int IDS_PROFILE_NAME_TOO_LONG = 241;
inline constexpr int IDS_PROFILE_NAME_UNUSABLE = 242;
inline constexpr int IDS_PROFILE_FOLDER_MISSING = 211;
inline constexpr int IDS_CANNOT_CREATE_FILE = 214;
inline constexpr int IDS_BUILTIN_PROFILE_NAME = 215;
