// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/app/CZephyrelApp.h"

#include "common/platform/StringTable.h"
#include "common/ui/QtMessageBox.h"
#include "common/ui/ResourceTables.h"
#include "resources/strings/UpdaterStrings.h"
#include "resources/updater/UpdaterDialogs.h"
#include "updater/app/CommChannel.h"
#include "updater/ui/CZephyrelDlg.h"

int CZephyrelApp::InitInstance()
{
    platform::InstallStringTable(UpdaterStringTable());
    // The tables are installed before the dialog is built, because its pages load texts and
    // resources from them.
    ui::InstallResourceTables(UpdaterResourceTables());
    ui::InstallQtMessageBox();
    CommChannel channel;
    // The channel is declared first, so it is destroyed after the dialog, which keeps a pointer to
    // it.
    CZephyrelDlg dialog(&channel, m_settings);
    dialog.DoModal();
    // Always 0, whatever the dialog ended with.
    return 0;
}
