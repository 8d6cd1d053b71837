/*
 * Runs the updater's dialog modally and returns its exec result.
 */
#include "updater/CZephyrelApp.h"

#include "common/platform/StringTable.h"
#include "common/ui/QtMessageBox.h"
#include "resources/strings/UpdaterStrings.h"
#include "updater/CZephyrelDlg.h"

int CZephyrelApp::InitInstance()
{
    // Installed before the dialog is built, because its constructor loads its title text from this
    // table.
    platform::InstallStringTable(UpdaterStringTable());
    ui::InstallQtMessageBox();
    CZephyrelDlg dialog;
    return dialog.exec();
}
