// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

using namespace ui;

namespace {

// The placeholder becomes the text view; the caption is replaced by the run's title.
constexpr CtrlTemplate kOutputControls[] = {
    {IDC_TEXTCTRL, CtrlKind::Label, "IDC_TEXTCTRL", 7, 7, 411, 185},
};

} // namespace

const DialogTemplate kOutputDialog{
    IDD_OUTPUT,      "Dialog", "MS Shell Dlg", 8, 425, 199, kDlgResizable | kDlgMinimizeBox | kDlgMaximizeBox,
    kOutputControls,
};
