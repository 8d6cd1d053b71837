#pragma once

#include "common/ui/ResourceTables.h"

// Zephyrel's dialog templates, installed at start with ui::InstallResourceTables.
ui::ResourceTables UpdaterResourceTables();
