// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/updater/UpdaterDialogs.h"

#include "resources/UpdaterIds.h"

using namespace ui;

namespace {

// The main dialog holds a single label. It starts at the origin and spans the dialog's full width
// of 320, and kNoWordWrap keeps its text on one line.
constexpr CtrlTemplate kMainControls[] = {
    {IDC_TITEL, CtrlKind::Label, "Keine Updates verfügbar", 0, 0, 320, 23, kNoWordWrap},
};

// The progress bars stand as placeholders in the templates; each page puts its bar in their place.
constexpr CtrlTemplate kVersionControls[] = {
    {IDC_PROGRESS, CtrlKind::Label, "", 6, 10, 306, 10},
    {IDC_BTN_ZUM_DOWNLOAD, CtrlKind::PushButton, "Zum Download ...", 22, 131, 78, 14, kHidden},
    {2, CtrlKind::PushButton, "Abbrechen", 213, 131, 78, 14},
};

// The download page reuses the same IDC_PROGRESS placeholder as the version page, with its own
// size. The percent label is right-aligned next to the bar. The move button starts hidden. As on
// the version page, the cancel button has id 2.
constexpr CtrlTemplate kDownloadControls[] = {
    {IDC_DOWNLOAD_PFAD, CtrlKind::Edit, "", 7, 6, 304, 12, kReadOnly},
    {IDC_PROGRESS, CtrlKind::Label, "", 7, 25, 276, 9},
    {IDC_PROZENT, CtrlKind::Label, "100 %", 287, 25, 22, 8, kRightAlign | kNoWordWrap},
    {IDC_DATEIGROESSE, CtrlKind::Label, "IDC_DATEIGROESSE", 7, 40, 121, 9, kNoWordWrap},
    {IDC_SPEED, CtrlKind::Label, "IDC_SPEED", 161, 39, 121, 9, kNoWordWrap},
    {IDC_HINWEIS, CtrlKind::Label, "IDC_HINWEIS", 6, 59, 305, 80},
    {IDC_BTN_VERSCHIEBEN, CtrlKind::PushButton, "Neue Software verschieben ...", 9, 146, 111, 14, kHidden},
    {2, CtrlKind::PushButton, "Abbrechen", 207, 146, 98, 14},
};

// The icon control names its icon by the text "128". IDC_BUILD and the IDC_DOWNLOAD_URL button
// start with empty text, while the version text is fixed in the template. OK uses id 1 and is the
// default button.
constexpr CtrlTemplate kAboutControls[] = {
    {kIdcStatic, CtrlKind::Icon, "128", 11, 17, 20, 20},
    {kIdcStatic, CtrlKind::Label, "Zephyrel Version 3,0,0,1", 40, 10, 154, 8, kNoWordWrap},
    {kIdcStatic, CtrlKind::Label, "Aktualisiert Kestrix vom Updateserver", 40, 25, 210, 8, kNoWordWrap},
    {1, CtrlKind::DefPushButton, "OK", 208, 7, 50, 14},
    {IDC_BUILD, CtrlKind::Label, "", 40, 43, 208, 8, kNoWordWrap},
    {IDC_DOWNLOAD_URL, CtrlKind::PushButton, "", 40, 58, 158, 14},
};

// Top-level dialog, 320 by 200, in 8-point MS Sans Serif, holding the kMainControls list.
const DialogTemplate kMainDialog{
    IDD_ZEPHYREL_DIALOG, "Software-Update", "MS Sans Serif", 8, 320, 200, kDlgDefault, kMainControls,
};
// Child page, 320 wide like the main dialog, so it fits its full width.
const DialogTemplate kVersionPage{
    IDD_VERSIONSTEST, "Versionstest", "MS Sans Serif", 8, 320, 175, kDlgChild, kVersionControls,
};
// Child page with the same size and font as the version page.
const DialogTemplate kDownloadPage{
    IDD_DOWNLOAD, "Download", "MS Sans Serif", 8, 320, 175, kDlgChild, kDownloadControls,
};
const DialogTemplate kAboutDialog{
    IDD_ABOUTBOX, "Info über Zephyrel", "MS Sans Serif", 8, 265, 95, kDlgDefault, kAboutControls,
};

// Lists all four templates by address. Each one lives in this file with static storage, so the
// pointers stay valid for the whole run.
const DialogTemplate* const kDialogs[] = {&kMainDialog, &kVersionPage, &kDownloadPage, &kAboutDialog};

} // namespace

// Hands over the dialog list for ui::InstallResourceTables, with nothing in the second table.
ui::ResourceTables UpdaterResourceTables()
{
    return ui::ResourceTables{kDialogs, {}};
}
