#pragma once

// The numbers of Kestrix's own texts (messages and status texts), declared once. They stand apart from the
// window ids so that the logic, which loads texts by number, sees no dialog or control.
inline constexpr int IDS_PARAMETER_CAPTION = 200;
inline constexpr int IDS_DISCARD_CHANGES = 201;
inline constexpr int IDS_CODEC_REFUSED = 203;
inline constexpr int IDS_CORRECTION_HINT = 204;
inline constexpr int IDS_CORRECTION_HINT_2 = 205;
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

// The profile files of a folder that could not be read, in one message.
inline constexpr int IDS_UNREADABLE_PROFILES = 250;

// Batches in a Slurm cluster.
inline constexpr int IDS_CLUSTER_NO_SRUN = 270;          // srun is not on the PATH
inline constexpr int IDS_CLUSTER_CHECK_FAILED = 271;     // the path check's job step did not run
inline constexpr int IDS_CLUSTER_PATHS_UNSEEN = 272;     // the nodes do not see everything
inline constexpr int IDS_CLUSTER_CONVERTER_UNSEEN = 273; // heading: the converter
inline constexpr int IDS_CLUSTER_INPUTS_UNSEEN = 274;    // heading: input files
inline constexpr int IDS_CLUSTER_FOLDERS_UNSEEN = 275;   // heading: output folders

// The desktop's own: the converter found at the first start, output collisions, the everyday commands and the
// command line.
inline constexpr int IDS_USE_FOUND_CONVERTER = 280; // %1 the stored path that has gone, %2 the one found
inline constexpr int IDS_OUTPUT_COLLISIONS = 281;   // %1 the rows' outputs
inline constexpr int IDS_BUTTON_NUMBER = 282;       // "Nummerieren"
inline constexpr int IDS_BUTTON_CANCEL = 283;       // "Abbrechen"
inline constexpr int IDS_ASK_ABORT_ALL = 284;
inline constexpr int IDS_REMAINING_MINUTES = 285; // "noch ca. %1 min"
inline constexpr int IDS_REMAINING_HOURS = 286;   // "noch ca. %1 Std. %2 min"
inline constexpr int IDS_REMAINING_LESS = 287;    // under a minute
inline constexpr int IDS_USAGE = 288;             // --help
inline constexpr int IDS_UNKNOWN_OPTION = 289;    // %1 the option

// Ending the program and the desktop's one program.
inline constexpr int IDS_ASK_ABORT_AND_END = 360; // Strg+Q, "Programmende" or the close box while a batch runs
