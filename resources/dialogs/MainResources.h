// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/ResourceTables.h"

// The main program's dialog templates and menus, installed at start with ui::InstallResourceTables.
ui::ResourceTables MainResourceTables();
