#include "app/CKestrixApp.h"

#include "app/AppSettings.h"
#include "app/SettingsLocation.h"
#include "dialogs/MainResources.h"
#include "platform/StringTable.h"
#include "platform/VersionRecord.h"
#include "strings/MainStrings.h"
#include "ui/CKestrixDlg.h"
#include "ui/QtMessageBox.h"

#include <QApplication>

CKestrixApp::CKestrixApp() = default;

CKestrixApp::~CKestrixApp() = default;

bool CKestrixApp::InitInstance()
{
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    ui::InstallQtMessageBox();

    // The settings file is decided once, before the main dialog exists, and never changes afterwards.
    m_csSettingsFile = PrepareSettingsFile(platform::OwnProgramFile());
    SetSettingsFilePath(m_csSettingsFile);

    m_pMainWnd = std::make_unique<CKestrixDlg>();
    // The program ends when the main dialog goes, even while output windows are still open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_pMainWnd.get(), &CKestrixDlg::Destroyed, qApp, &QCoreApplication::quit);
    m_pMainWnd->Create();
    return true;
}
