#pragma once

#include "common/ui/ResourceTables.h"

// The main program's dialog templates and menus, installed at start with ui::InstallResourceTables.
ui::ResourceTables MainResourceTables();
