// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/app/CKestrixApp.h"

#include "common/platform/StringTable.h"
#include "common/platform/VersionRecord.h"
#include "common/ui/FontConfiguration.h"
#include "common/ui/QtMessageBox.h"
#include "main/settings/AppSettings.h"
#include "main/settings/SettingsLocation.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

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

    ui::FinishFontConfiguration();
    m_pMainWnd = std::make_unique<CKestrixDlg>();
    // The program ends when the main dialog goes, even while output windows are still open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_pMainWnd.get(), &CKestrixDlg::Destroyed, qApp, &QCoreApplication::quit);
    m_pMainWnd->Create();
    return true;
}
