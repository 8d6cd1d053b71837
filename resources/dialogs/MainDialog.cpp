#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

using namespace ui;

// The main window's frame; its controls come with the main window itself.
const DialogTemplate kMainDialog{
    IDD_KESTRIX_DIALOG,
    "Kestrix",
    "MS Shell Dlg",
    8,
    605,
    335,
    kDlgVisible | kDlgResizable | kDlgMinimizeBox | kDlgMaximizeBox,
    {},
};
