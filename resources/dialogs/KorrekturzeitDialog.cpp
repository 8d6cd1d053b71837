// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/MainIds.h"
#include "resources/dialogs/MainDialogTemplates.h"

using namespace ui;

namespace {

// Two rows each pair a date picker at x 125 with a time picker at x 203: one row for the original
// file's modification time, one for the reference time. The right-aligned edit below them shows
// the correction in seconds. The hint label starts with empty text, and the limit label starts
// hidden.
constexpr CtrlTemplate kKorrekturzeitControls[] = {
    {IDC_CORRECTION_HINT, CtrlKind::Label, "", 7, 7, 302, 67},
    {kIdcStatic, CtrlKind::Label, "Änderungsdatum der Originaldatei", 7, 90, 110, 8, kNoWordWrap},
    {IDC_FILE_DATE, CtrlKind::DatePicker, "", 125, 87, 69, 15},
    {IDC_FILE_TIME, CtrlKind::TimePicker, "", 203, 87, 66, 15},
    {kIdcStatic, CtrlKind::Label, "Referenzdatum (z.B. aus GPS)", 7, 111, 98, 8, kNoWordWrap},
    {IDC_REFERENCE_DATE, CtrlKind::DatePicker, "", 125, 108, 69, 15},
    {IDC_REFERENCE_TIME, CtrlKind::TimePicker, "", 203, 108, 66, 15},
    {kIdcStatic, CtrlKind::Label, "Errechnete Korrektur in Sekunden", 7, 133, 109, 8, kNoWordWrap},
    {IDC_CORRECTION_RESULT, CtrlKind::Edit, "", 125, 131, 40, 14, kRightAlign},
    {IDC_CORRECTION_LIMITED, CtrlKind::Label,
     "Die beiden Zeitpunkte liegen mehr als 68 Jahre auseinander: die Korrektur ist auf ihren Grenzwert "
     "beschränkt.",
     7, 151, 302, 18, kHidden},
    {1, CtrlKind::DefPushButton, "OK", 7, 175, 50, 14},
    {2, CtrlKind::PushButton, "Abbrechen", 259, 175, 50, 14},
};

} // namespace

// A 316 by 196 dialog with default style. The OK and Abbrechen buttons use the plain ids 1 and 2
// and sit at y 175, so with height 14 they end at 189, inside the height.
const DialogTemplate kKorrekturzeitDialog{
    IDD_KORREKTURZEIT,      "Berechnen der Korrekturzeit in Sekunden", "MS Shell Dlg", 8, 316, 196, kDlgDefault,
    kKorrekturzeitControls,
};
