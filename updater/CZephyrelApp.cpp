#include "CZephyrelApp.h"

#include "CZephyrelDlg.h"
#include "platform/StringTable.h"
#include "strings/UpdaterStrings.h"
#include "ui/QtMessageBox.h"

int CZephyrelApp::InitInstance()
{
    platform::InstallStringTable(UpdaterStringTable());
    ui::InstallQtMessageBox();
    CZephyrelDlg dialog;
    return dialog.exec();
}
