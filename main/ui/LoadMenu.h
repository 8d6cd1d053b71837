// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Menu bars built from the program's menu tables.
namespace ui {

// The menu bar of menu resource nIDMenu, a child of parent; nullptr when there is no such menu. Every
// command item carries its command id (CommandIdOf).
QMenuBar* LoadMenu(int nIDMenu, QWidget* parent);

// The command id of a menu item; 0 for separators and pop-ups.
int CommandIdOf(const QAction* pAction);

} // namespace ui
