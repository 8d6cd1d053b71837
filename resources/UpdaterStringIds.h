// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of Zephyrel's own texts, declared once, apart from its window ids.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_SEARCHING = 102;
inline constexpr int IDS_NO_CONNECTION = 103;
inline constexpr int IDS_NEWER_VERSION = 104;
inline constexpr int IDS_NO_NEWER_VERSION = 105;
inline constexpr int IDS_DOWNLOADING = 106;
inline constexpr int IDS_CANCEL = 107;
inline constexpr int IDS_CLOSE_WINDOW = 108;
inline constexpr int IDS_ASK_CANCEL = 109;
inline constexpr int IDS_CANCELLED = 110;
inline constexpr int IDS_DOWNLOAD_IMPOSSIBLE = 111;
inline constexpr int IDS_DOWNLOADED = 112;
inline constexpr int IDS_MOVE_FAILED = 113;
inline constexpr int IDS_COPY_FAILED = 116;
inline constexpr int IDS_COPY_FAILED_HINT = 117;
inline constexpr int IDS_DISK_FULL = 118;
inline constexpr int IDS_SAVE_FAILED = 119;
inline constexpr int IDS_NOT_SIGNED_FILE = 120;

// Texts added since the numbers above: 140 to 199, a range of their own.
// The download page and the progress.
inline constexpr int IDS_FILE_SIZE = 140;      // %1 the size in KB
inline constexpr int IDS_SPEED = 141;          // %1 KB per second
inline constexpr int IDS_PERCENT = 142;        // %1 the percentage
inline constexpr int IDS_PATH_NAME = 143;      // accessible name of the download path: "Download"
inline constexpr int IDS_PROGRAM_FILTER = 144; // the move chooser's filter
inline constexpr int IDS_PROGRESS_NAME = 145;  // accessible name of the progress bar: "Fortschritt"

// Why the version test found what it found; %1 and %2 as noted.
inline constexpr int IDS_NO_ENTRY = 150;                // %1 the program's name
inline constexpr int IDS_LIST_VERSION_UNREADABLE = 151; // %1 the list's version
inline constexpr int IDS_OWN_VERSION_UNREADABLE = 152;  // %1 the own version
inline constexpr int IDS_NOT_NEWER = 153;               // %1 the list's version, %2 the own one
inline constexpr int IDS_NEWER = 154;                   // %1 the list's version, %2 the own one
inline constexpr int IDS_LIST_TOO_BIG = 155;
inline constexpr int IDS_ADDRESS_REFUSED = 156; // %1 the address

// The signature of a list entry.
inline constexpr int IDS_ENTRY_SIGNED = 160;
inline constexpr int IDS_ENTRY_UNSIGNED = 161;
inline constexpr int IDS_ENTRY_UNREADABLE = 162;
inline constexpr int IDS_ENTRY_OTHER_PROGRAM = 163;
inline constexpr int IDS_ENTRY_UNKNOWN_KEY = 164; // %1 the key's id
inline constexpr int IDS_ENTRY_BAD_SIGNATURE = 165;

// The download against its signed size and checksum.
inline constexpr int IDS_CANNOT_CREATE = 170; // %1 the file
inline constexpr int IDS_DOWNLOAD_STOPPED = 171;
inline constexpr int IDS_TOO_MANY_BYTES = 172; // %1 the signed size
inline constexpr int IDS_CANNOT_WRITE = 173;   // %1 the file
inline constexpr int IDS_TOO_FEW_BYTES = 174;  // %1 the bytes received, %2 the signed size
inline constexpr int IDS_WRONG_CHECKSUM = 175;

// The diagnostic mode (the parameter block's debug field).
inline constexpr int IDS_DEBUG_VERSION_TEST = 180; // %1 the outcome, %2 why
inline constexpr int IDS_DEBUG_FILES = 181;        // %1 the download, %2 the target, %3 the program file
inline constexpr int IDS_DEBUG_DOWNLOAD = 182;     // %1 the download's error
inline constexpr int IDS_DEBUG_COPIED = 183;       // %1 failed tries, %2 source, %3 target, %4 result, %5 error

// The launch record from the main program.
inline constexpr int IDS_UNKNOWN_LAUNCH_RECORD = 190; // a record or version this updater does not know
