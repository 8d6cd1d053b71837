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

// The launch record from the main program.
inline constexpr int IDS_UNKNOWN_LAUNCH_RECORD = 150; // a record or version this updater does not know
