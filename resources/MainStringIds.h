// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// Texts added since the numbers above: 300 to 399, a range of their own (200 to 299 keep the numbers the
// program has always given its texts).
// The main window and its links.
inline constexpr int IDS_COLUMN_STATUS = 300;        // "Status"
inline constexpr int IDS_COLUMN_INPUT = 301;         // "Eingabedatei"
inline constexpr int IDS_COLUMN_SIZE = 302;          // "Größe"
inline constexpr int IDS_COLUMN_MODIFIED = 303;      // "Änderungsdatum"
inline constexpr int IDS_COLUMN_OUTPUT = 304;        // "Ausgabedatei"
inline constexpr int IDS_INPUT_LIST_NAME = 305;      // the input list's accessible name
inline constexpr int IDS_MENU_REMOVE = 306;          // context menu of the list, with its shortcut
inline constexpr int IDS_ADD_FOLDER_CAPTION = 307;   // "Ordner hinzufügen"
inline constexpr int IDS_ADD_FILES_CAPTION = 308;    // "Dateien hinzufügen"
inline constexpr int IDS_START_ARGUMENTS_NAME = 309; // accessible name of the start dialog's edit
inline constexpr int IDS_MAIL_SUBJECT = 310;         // the support mail's proposed subject
inline constexpr int IDS_MAIL_BODY = 311;            // the support mail's proposed text
inline constexpr int IDS_MAIL_TOOLTIP = 312;         // %1 the support address
inline constexpr int IDS_WEB_TOOLTIP = 313;          // "Zur Software Seite."
inline constexpr int IDS_PROFILE_COPY_SUFFIX = 314;  // "_Kopie", after the proposed profile name
inline constexpr int IDS_PROFILE_FILTER = 315;       // %1 the profile files' extension
inline constexpr int IDS_VERSION_LINE = 316;         // --version; %1 the version
inline constexpr int IDS_VERSION_TITLE = 317;        // the converter's version window: "Version"

// File errors without a number of their own; %1 the file.
inline constexpr int IDS_READ_END_OF_FILE = 320;
inline constexpr int IDS_READ_FAILED = 321;
inline constexpr int IDS_PROFILE_NAMELESS = 322;
inline constexpr int IDS_WRITE_FAILED = 323;

// The panel fields' labels, as IDS_TEXT_TOO_LONG names them.
inline constexpr int IDS_LABEL_CODEC = 325;     // "Codec"
inline constexpr int IDS_LABEL_EXTENSION = 326; // "Dateierweiterung" (extended panel)
inline constexpr int IDS_LABEL_EXT = 327;       // "Ext" (the other panels)

// The settings file could not be written: %1 the file, %2 one of the causes below.
inline constexpr int IDS_SETTINGS_NOT_SAVED = 330;
inline constexpr int IDS_SETTINGS_LOCKED = 331;
inline constexpr int IDS_SETTINGS_NOT_A_FILE = 332;
inline constexpr int IDS_SETTINGS_NAME_REFUSED = 333;
inline constexpr int IDS_SETTINGS_READ_ONLY = 334;
inline constexpr int IDS_SETTINGS_DISK_FULL = 335;
inline constexpr int IDS_SETTINGS_NO_FOLDER = 336;
inline constexpr int IDS_SETTINGS_ERROR_CODE = 337; // %1 the system's error code

// A conversion's run.
inline constexpr int IDS_OUTPUT_END_BANNER = 340; // the output window's last lines after a run
inline constexpr int IDS_PIPE_FAILED = 341;
inline constexpr int IDS_START_FAILED = 342;
inline constexpr int IDS_CLOSE_PIPE_FAILED = 343;
inline constexpr int IDS_OUTPUT_END_FAILED = 390;  // the closing banner of a run that ended "Fehler"
inline constexpr int IDS_OUTPUT_END_ABORTED = 391; // the closing banner of a run that ended "Abbruch"
inline constexpr int IDS_OUTPUT_INCOMPLETE = 392;  // %1 the time the converter reached, %2 the input's duration

// The updater's launch.
inline constexpr int IDS_UPDATE_WINDOW_TITLE = 350;   // "Software - Update", the updater's window title
inline constexpr int IDS_UPDATE_IMPOSSIBLE = 351;     // "Software - Update nicht möglich"
inline constexpr int IDS_UPDATE_IMPOSSIBLE_WHY = 352; // %1 why
inline constexpr int IDS_UPDATE_VALUE_TOO_LONG = 353; // %1 which value, %2 its length, %3 the most allowed
inline constexpr int IDS_UPDATE_NO_WINDOW = 354;      // the communication window was never asked for
inline constexpr int IDS_UPDATE_PACKAGED = 355;       // %1 the program file the package manager keeps
inline constexpr int IDS_UPDATE_VALUE_COMMAND = 356;  // the values of IDS_UPDATE_VALUE_TOO_LONG
inline constexpr int IDS_UPDATE_VALUE_VERSION = 357;
inline constexpr int IDS_UPDATE_VALUE_PROGRAM = 358;
inline constexpr int IDS_UPDATE_VALUE_TEMP_FOLDER = 359;
inline constexpr int IDS_UPDATE_NOT_STARTED = 360; // the updater ended before it answered
inline constexpr int IDS_UPDATE_NO_ANSWER = 361;   // the updater did not answer in time

// Outputs that exist before a batch: the question, its buttons, the skipped row's status and the choices of
// the output name page.
inline constexpr int IDS_EXISTING_OUTPUTS = 370;    // %1 the existing outputs
inline constexpr int IDS_BUTTON_OVERWRITE = 371;    // "Überschreiben"
inline constexpr int IDS_BUTTON_SKIP = 372;         // "Überspringen"
inline constexpr int IDS_STATUS_SKIPPED = 373;      // "Übersprungen"
inline constexpr int IDS_EXISTING_CHOICE_ASK = 374; // "Nachfragen"
inline constexpr int IDS_EXISTING_CHOICE_OVERWRITE = 375;
inline constexpr int IDS_EXISTING_CHOICE_NUMBER = 376;
inline constexpr int IDS_EXISTING_CHOICE_SKIP = 377;

// Ending the program and the desktop's one program.
inline constexpr int IDS_ASK_ABORT_AND_END = 380; // Strg+Q, "Programmende" or the close box while a batch runs

// One writer per output: the run's output window says why an output was not written.
inline constexpr int IDS_OUTPUT_CLAIMED_ELSEWHERE = 381; // %1 the output, written by another batch
inline constexpr int IDS_OUTPUT_CLAIM_FAILED = 382;      // %1 the temporary file, %2 the system's reason
inline constexpr int IDS_OUTPUT_NAME_TAKEN = 383;        // %1 the output name that appeared during the run
inline constexpr int IDS_OUTPUT_PLACE_FAILED = 384;      // %1 the output name, %2 the system's reason

// The list's journal: the interrupted row's status, the question after a batch that did not end, and what is
// said when the journal cannot be read or kept.
inline constexpr int IDS_STATUS_INTERRUPTED = 600;  // "Unterbrochen"
inline constexpr int IDS_JOURNAL_RESUME = 601;      // %1 how many conversions were not finished
inline constexpr int IDS_BUTTON_RESUME = 602;       // "Fortsetzen"
inline constexpr int IDS_BUTTON_NOT_RESUME = 603;   // "Nicht fortsetzen"
inline constexpr int IDS_JOURNAL_DAMAGED = 604;     // %1 where the damaged journal was put
inline constexpr int IDS_JOURNAL_UNAVAILABLE = 605; // %1 the folder, %2 the system's error code

// The panels' vocabulary: 500 to 599, a range of their own beside the texts above. The box entries and tooltips
// of the codec lists, the rate modes and the profile groups; their tables hold these numbers.
// Codec box entries.
inline constexpr int IDS_CODEC_NO_AUDIO = 500; // "ohne Audio"
inline constexpr int IDS_CODEC_COPY = 501;     // "Kopieren"
inline constexpr int IDS_CODEC_AC3 = 502;
inline constexpr int IDS_CODEC_AAC = 503;
inline constexpr int IDS_CODEC_OPUS = 504;
inline constexpr int IDS_CODEC_VORBIS = 505;
inline constexpr int IDS_CODEC_FLAC = 506;
inline constexpr int IDS_CODEC_X264 = 507;
inline constexpr int IDS_CODEC_X265 = 508;
inline constexpr int IDS_CODEC_AV1 = 509;
inline constexpr int IDS_CODEC_VP8 = 510;
inline constexpr int IDS_CODEC_VP9 = 511;
inline constexpr int IDS_CODEC_CARD = 512; // %1 the format ("H264"), %2 the interface ("VAAPI")
// Their tooltips.
inline constexpr int IDS_HINT_NO_AUDIO = 520;
inline constexpr int IDS_HINT_COPY_AUDIO = 521;
inline constexpr int IDS_HINT_COPY_VIDEO = 522;
inline constexpr int IDS_HINT_AC3 = 523;
inline constexpr int IDS_HINT_AAC_FLASH = 524; // MP4's AAC
inline constexpr int IDS_HINT_AAC = 525;       // Matroska's AAC
inline constexpr int IDS_HINT_OPUS = 526;
inline constexpr int IDS_HINT_OPUS_SAMPLERATE = 527;
inline constexpr int IDS_HINT_VORBIS = 528;
inline constexpr int IDS_HINT_FLAC = 529;
inline constexpr int IDS_HINT_X264 = 530;
inline constexpr int IDS_HINT_X265 = 531;
inline constexpr int IDS_HINT_AV1 = 532;
inline constexpr int IDS_HINT_VP8 = 533;
inline constexpr int IDS_HINT_VP9 = 534;
inline constexpr int IDS_HINT_CARD = 535; // %1 the format ("H.264"), %2 the interface ("NVENC (NVIDIA)")
// The CRF field's tooltip for a codec with a range of its own: %1 the format, %2 to %3 the range, %4 to %5 the
// usual values.
inline constexpr int IDS_HINT_CRF_OF_CODEC = 536;

// Rate modes and their tooltips.
inline constexpr int IDS_MODE_VARIABLE_BITRATE = 550;
inline constexpr int IDS_MODE_CONSTANT_QUALITY = 551;
inline constexpr int IDS_MODE_CONSTRAINED_QUALITY = 552;
inline constexpr int IDS_MODE_CONSTANT_BITRATE = 553;
inline constexpr int IDS_HINT_MODE_BITRATE = 554;             // bitrate alone
inline constexpr int IDS_HINT_MODE_CONSTANT_QUALITY = 555;    // %1 the CRF range (IDS_CRF_RANGE...)
inline constexpr int IDS_HINT_MODE_CONSTRAINED_QUALITY = 556; // %1 the CRF range
inline constexpr int IDS_CRF_RANGE = 557;                     // %1 to %2
inline constexpr int IDS_CRF_RANGE_OF_CODEC = 558;            // %1 to %2, %3 the format

// Entries of the box "Profilgruppe".
inline constexpr int IDS_GROUP_ALL = 570;
inline constexpr int IDS_GROUP_BUILT_IN = 571;
inline constexpr int IDS_GROUP_FILES = 572;
inline constexpr int IDS_GROUP_INTERNET = 573;
inline constexpr int IDS_GROUP_PICTURE = 574;
inline constexpr int IDS_GROUP_AUDIO = 575;
inline constexpr int IDS_GROUP_WEBM = 576;
inline constexpr int IDS_GROUP_4K = 577;
inline constexpr int IDS_GROUP_CURRENT = 578;
