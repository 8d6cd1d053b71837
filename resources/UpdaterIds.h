// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/UpdaterStringIds.h"

// Every numbered resource of Zephyrel that belongs to its windows, declared once; the numbered strings are
// declared in UpdaterStringIds.h. Its numbers are its own and may equal numbers of Kestrix.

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
