// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/DialogTemplate.h"

#include <QString>

class QComboBox;
class QWidget;

// The standard controls of a dialog template and the few things every control offers: its id, its text
// and its check state, whatever widget class stands behind it.
namespace ui {

// Creates the widget of one template entry as a child of parent, without placing it.
QWidget* CreateControl(const CtrlTemplate& control, QWidget* parent);

// The control id a widget carries; 0 when it has none.
void SetDlgCtrlID(QWidget* pWnd, int nId);
int GetDlgCtrlID(const QWidget* pWnd);

// The text of a label, button, edit, group box or list (its selected entry), or what was set on any other
// window.
void SetWindowText(QWidget* pWnd, const QString& text);
QString GetWindowText(const QWidget* pWnd);

// Check buttons: 0 unchecked, 1 checked, 2 indeterminate. Windows that are no check buttons answer 0.
void SetCheck(QWidget* pWnd, int nCheck);
int GetCheck(const QWidget* pWnd);

// Adds a string to a drop-down list, in alphabetical order when the list was made sorted; returns its
// index. The selection stays as it was (none in a new list).
int AddString(QComboBox* pCombo, const QString& text);

} // namespace ui
