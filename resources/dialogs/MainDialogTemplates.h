#pragma once

#include "common/ui/DialogTemplate.h"
#include "common/ui/MenuTemplate.h"

// Each template of the main program, one file per dialog or menu.
extern const ui::DialogTemplate kAboutDialog; // 100 "Info über Kestrix"
extern const ui::DialogTemplate kMainDialog;  // 102 "Kestrix"
extern const ui::MenuTemplate kMainMenu;      // 131, the main window's menu bar
