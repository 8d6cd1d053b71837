#pragma once

// The numbers of Kestrix's own texts (messages and status texts), declared once. They stand apart from the
// window ids so that the logic, which loads texts by number, sees no dialog or control.
inline constexpr int IDS_PARAMETER_CAPTION = 200;
inline constexpr int IDS_DISCARD_CHANGES = 201;
inline constexpr int IDS_CODEC_REFUSED = 203;
inline constexpr int IDS_CORRECTION_HINT = 204;
inline constexpr int IDS_CORRECTION_HINT_2 = 205;
inline constexpr int IDS_CANNOT_CLOSE = 206;
inline constexpr int IDS_STATUS_FINISHED = 207; // "Fertig"
inline constexpr int IDS_STATUS_WORKING = 208;  // "In Arbeit"
inline constexpr int IDS_STATUS_FAILED = 209;   // "Fehler"
inline constexpr int IDS_ERROR_CODE = 210;
inline constexpr int IDS_NO_PROFILE_FOLDER = 211;
inline constexpr int IDS_CREATE_PROFILE_FOLDER = 212;
inline constexpr int IDS_CANNOT_CREATE_FILE = 214;
inline constexpr int IDS_PROFILE_NAME_TAKEN = 215;
inline constexpr int IDS_NO_INPUT_FILES = 216;
inline constexpr int IDS_NO_CONVERTER = 217;
inline constexpr int IDS_FILE_MISSING = 218;
inline constexpr int IDS_STATUS_ABORTED = 219; // "Abbruch"
inline constexpr int IDS_ASK_ABORT_RUN = 220;
inline constexpr int IDS_STATISTIC = 222;
inline constexpr int IDS_STATISTIC_STOPPED = 223;
inline constexpr int IDS_STATISTIC_CAPTION = 224;
inline constexpr int IDS_OVERALL_PROGRESS = 225;
inline constexpr int IDS_INEXACT_NAMES = 226;         // files of a drop whose names are no UTF-8
inline constexpr int IDS_INEXACT_NAMES_MORE = 227;    // "... und %d weitere"
inline constexpr int IDS_TEXT_TOO_LONG = 240;         // a panel text does not fit its profile field
inline constexpr int IDS_PROFILE_NAME_TOO_LONG = 241; // a saved profile's name is too long
inline constexpr int IDS_PROFILE_NAME_UNUSABLE = 242; // a saved profile's name would make a hidden file
