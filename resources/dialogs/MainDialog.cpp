#include "dialogs/MainDialogTemplates.h"

using namespace ui;

// The main window's frame; its controls come with the main window itself.
const DialogTemplate kMainDialog{
    102, "Kestrix", "MS Shell Dlg", 8, 605, 335, kDlgVisible | kDlgResizable | kDlgMinimizeBox | kDlgMaximizeBox, {},
};
