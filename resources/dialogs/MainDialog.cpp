// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

using namespace ui;

namespace {

// The input group box spans y 7 to 106 around the list view, and the output box spans 113 to 320.
// Inside the output box, the profile group and profile boxes lead to the two start buttons. The
// placeholder label covers y 165 to 291, and the correction row sits below it at 297. Only the
// profile box is kSorted.
constexpr CtrlTemplate kMainDialogControls[] = {
    {IDC_INPUT_FRAME, CtrlKind::GroupBox,
     "Eingabe (in die Liste mit Drag and Drop die zu konvertierenden Eingabedateien ziehen)", 7, 7, 591, 99},
    {IDC_INPUT_LIST, CtrlKind::ListView, "", 13, 19, 579, 82},
    {IDC_OUTPUT_FRAME, CtrlKind::GroupBox, "Ausgabe", 7, 113, 591, 207},
    {kIdcStatic, CtrlKind::Label, "Profilgruppe", 16, 129, 40, 8},
    {IDC_PROFILE_GROUP, CtrlKind::DropDownList, "", 62, 126, 313, 30},
    {kIdcStatic, CtrlKind::Label, "Profil", 15, 147, 17, 8},
    {IDC_PROFILE, CtrlKind::DropDownList, "", 48, 145, 327, 89, kSorted},
    {IDC_START, CtrlKind::PushButton, "Start", 381, 145, 50, 14},
    {IDC_START_DIALOG, CtrlKind::PushButton, "Start mit Dialog", 468, 145, 69, 14},
    {IDC_PLACEHOLDER, CtrlKind::Label, "Platzhalter", 14, 165, 579, 126},
    {kIdcStatic, CtrlKind::Label, "Korrektur des Änderungsdatums in Sekunden", 15, 299, 145, 8},
    {IDC_CORRECTION, CtrlKind::Edit, "", 170, 297, 40, 14, kRightAlign},
    {IDC_CALCULATE, CtrlKind::PushButton, "...", 215, 297, 14, 14},
    {IDC_CLOSE_OUTPUT, CtrlKind::CheckBox, "Ausgabefenster schließen", 251, 299, 99, 10},
    {IDC_OUTPUT_NAME, CtrlKind::PushButton, "Ausgabedateiname ...", 365, 297, 93, 14},
};

} // namespace

// Unlike the output, start and correction dialogs, the main window carries kDlgVisible. It is also
// resizable, with minimize and maximize boxes, at 605 by 335.
const DialogTemplate kMainDialog{
    IDD_KESTRIX_DIALOG,
    "Kestrix",
    "MS Shell Dlg",
    8,
    605,
    335,
    kDlgVisible | kDlgResizable | kDlgMinimizeBox | kDlgMaximizeBox,
    kMainDialogControls,
};
