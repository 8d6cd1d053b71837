// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

using namespace ui;

namespace {

// A label and a multi-line argument edit, then Start as the default button with id 1 and Abbrechen
// with id 2.
constexpr CtrlTemplate kStartControls[] = {
    {kIdcStatic, CtrlKind::Label, "Startparameter", 7, 12, 50, 8},
    {IDC_START_ARGUMENTS, CtrlKind::Edit, "", 63, 10, 405, 90, kMultiLine},
    {1, CtrlKind::DefPushButton, "Start", 7, 103, 50, 14},
    {2, CtrlKind::PushButton, "Abbrechen", 423, 103, 50, 14},
};

} // namespace

const DialogTemplate kStartDialog{
    IDD_START, "Startparameter", "MS Shell Dlg", 8, 480, 124, kDlgDefault, kStartControls,
};
