// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/DialogTemplate.h"
#include "common/ui/MenuTemplate.h"

// Each template of the main program, one file per dialog or menu.
extern const ui::DialogTemplate kAboutDialog;         // 100 "Info über Kestrix"
extern const ui::DialogTemplate kMainDialog;          // 102 "Kestrix"
extern const ui::MenuTemplate kMainMenu;              // 131, the main window's menu bar
extern const ui::DialogTemplate kOutputDialog;        // 134, the output window of a run
extern const ui::DialogTemplate kStartDialog;         // 142 "Startparameter"
extern const ui::DialogTemplate kFfmpegPage;          // 107 "FFMPEG", page of the parameters sheet
extern const ui::DialogTemplate kKorrekturzeitDialog; // 132 "Berechnen der Korrekturzeit in Sekunden"
extern const ui::DialogTemplate kDateinamePage;       // 133 "Ausgabedateiname", page of the parameters sheet
extern const ui::DialogTemplate kAusfuehrungPage;     // 150 "Ausführung", page of the parameters sheet

// The settings panels of a profile, one per nDialog.
extern const ui::DialogTemplate kCodecsClassicPanel;  // 109, codec keyword, level and MP4 audio type
extern const ui::DialogTemplate kCodecsVp8Panel;      // 143, rate mode with CRF, QMin and QMax
extern const ui::DialogTemplate kCodecsExtendedPanel; // 144, codec and mode boxes
extern const ui::DialogTemplate kCodecsRenamePanel;   // 135, "Umbenennen von Dateien"
