#pragma once

// Every numbered resource of Zephyrel, declared once; its numbers are its own and may equal numbers of
// Kestrix.

// Numbered strings.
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

// Command of the About entry (a window-menu command: its low four bits are not part of it).
inline constexpr int IDM_ABOUTBOX = 0x0010;
