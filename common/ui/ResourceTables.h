// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/DialogTemplate.h"
#include "common/ui/MenuTemplate.h"

#include <QIcon>

#include <span>

// The dialog templates and menus of a program, found by their numbers as resources are. Each program
// installs its tables once at start, before any window exists; every window reads them on the UI thread.
namespace ui {

struct ResourceTables
{
    std::span<const DialogTemplate* const> dialogs;
    std::span<const MenuTemplate* const> menus;
};

void InstallResourceTables(const ResourceTables& tables);
// Every dialog template of the installed tables.
std::span<const DialogTemplate* const> InstalledDialogTemplates();

// nullptr when the program has no template or menu with that number.
const DialogTemplate* FindDialogTemplate(int nId);
const MenuTemplate* FindMenuTemplate(int nId);

// Icon resource nId, compiled in as the folder ":/ICON/<nId>" with one picture per size ("<size>.png"); a
// null icon when there is none.
QIcon LoadIcon(int nId);

} // namespace ui
