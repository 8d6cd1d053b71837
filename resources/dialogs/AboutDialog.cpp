// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

using namespace ui;

namespace {

// IDC_VERSION and the settings field start with no text: the version stands after the fixed
// "Kestrix, Version" label, and the settings path field is read-only. OK's id is the bare number
// 1, not a named id.
constexpr CtrlTemplate kAboutControls[] = {
    {kIdcStatic, CtrlKind::Icon, "128", 14, 14, 20, 20},
    {kIdcStatic, CtrlKind::Label, "Kestrix, Version", 42, 14, 73, 8, kNoWordWrap},
    {IDC_VERSION, CtrlKind::Label, "", 120, 14, 210, 8, kNoWordWrap},
    {kIdcStatic, CtrlKind::Label, KESTRIX_ABOUT_LINE, 42, 26, 300, 8, kNoWordWrap},
    {kIdcStatic, CtrlKind::Label, "INI-Datei", 14, 46, 30, 8, kNoWordWrap},
    {IDC_SETTINGS_FILE, CtrlKind::Edit, "", 52, 44, 296, 14, kReadOnly},
    {IDC_EMAIL, CtrlKind::PushButton, "E-Mail", 7, 77, 50, 14},
    {IDC_HTML, CtrlKind::PushButton, "HTML", 7, 91, 50, 14},
    {1, CtrlKind::DefPushButton, "OK", 306, 91, 50, 14},
};

} // namespace

// At 363 by 112 the box holds its widest control, the settings field, whose right edge is 52 + 296
// = 348.
const DialogTemplate kAboutDialog{
    IDD_ABOUTBOX, "Info über Kestrix", "MS Shell Dlg", 8, 363, 112, kDlgDefault, kAboutControls,
};
