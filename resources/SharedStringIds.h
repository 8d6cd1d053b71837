// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of the texts that the libraries both programs share (common/ui, common/commwnd) show: 400 to
// 499, a range neither program uses for its own texts, controls or commands. Both programs' string tables
// carry these texts (resources/strings/SharedStrings.h), so a shared window says the same in either program.

// Buttons and box texts of the shared windows.
inline constexpr int IDS_SHARED_OK = 400;             // "OK"
inline constexpr int IDS_SHARED_YES = 401;            // "&Ja"
inline constexpr int IDS_SHARED_NO = 402;             // "&Nein"
inline constexpr int IDS_SHARED_CANCEL = 403;         // "Abbrechen"
inline constexpr int IDS_SHARED_APPLY = 404;          // "Übernehmen"
inline constexpr int IDS_SHARED_HELP = 405;           // "Hilfe"
inline constexpr int IDS_SHARED_BROWSE = 406;         // "Durchsuchen"
inline constexpr int IDS_SHARED_RUNNABLE = 407;       // a chooser's filter name for programs
inline constexpr int IDS_SHARED_CHOOSE_FOLDER = 408;  // title of the folder chooser
inline constexpr int IDS_SHARED_CHOOSE_PROGRAM = 409; // title of the program chooser
inline constexpr int IDS_SHARED_ALL_FILES = 410;      // "Alle Dateien (*)"

// The open and save choosers.
inline constexpr int IDS_SHARED_LOOK_IN = 411;     // "Suchen in:"
inline constexpr int IDS_SHARED_FOLDER_NAME = 412; // "Ordner:"
inline constexpr int IDS_SHARED_FILE_NAME = 413;   // "Dateiname:"
inline constexpr int IDS_SHARED_FILE_TYPE = 414;   // "Dateityp:"
inline constexpr int IDS_SHARED_ADD = 415;         // "Hinzufügen"
inline constexpr int IDS_SHARED_ASK_REPLACE = 416; // %1 the file's name
inline constexpr int IDS_SHARED_SAVE_AS = 417;     // "Speichern unter"
inline constexpr int IDS_SHARED_SAVE_IN = 418;     // "Speichern in:"
inline constexpr int IDS_SHARED_SAVE = 419;        // "Speichern"

// Number fields.
inline constexpr int IDS_SHARED_ENTER_INTEGER = 420;
inline constexpr int IDS_SHARED_ENTER_UNSIGNED = 421;
inline constexpr int IDS_SHARED_ENTER_RANGE = 422;  // %1 the least, %2 the greatest
inline constexpr int IDS_SHARED_STEP_UP = 423;      // "Erhöhen"
inline constexpr int IDS_SHARED_STEP_DOWN = 424;    // "Verringern"
inline constexpr int IDS_SHARED_STEP_UP_OF = 425;   // %1 the field's name
inline constexpr int IDS_SHARED_STEP_DOWN_OF = 426; // %1 the field's name

// The channel between the programs.
inline constexpr int IDS_SHARED_COMM_WINDOW_FAILED = 430; // %1 the window's path
inline constexpr int IDS_SHARED_COMM_FOLDER_FAILED = 431; // %1 the folder
inline constexpr int IDS_SHARED_COMM_FOLDER_NO_DIR = 432; // %1 the folder
inline constexpr int IDS_SHARED_COMM_FOLDER_OWNER = 433;  // %1 the folder
inline constexpr int IDS_SHARED_COMM_FOLDER_OPEN = 434;   // %1 the folder, %2 its rights in octal

// The updater's diagnostic mode (its parameter block's debug field).
inline constexpr int IDS_SHARED_DEBUG_PARAMETERS = 440; // %1 to %7 the parameter block's text fields
inline constexpr int IDS_SHARED_DEBUG_DELETE = 441;     // %1 the updater's own path
inline constexpr int IDS_SHARED_DEBUG_BEFORE_START = 442;
inline constexpr int IDS_SHARED_DEBUG_AFTER_START = 443; // %1 the start's result, %2 the parent window
