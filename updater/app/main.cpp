// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/GermanQtTexts.h"
#include "updater/app/CZephyrelApp.h"
#include "updater/app/ZephyrelBuildSettings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zephyrel"));
    ui::InstallGermanQtTexts();
    // The download address and the trusted keys come from values compiled into this executable.
    CZephyrelApp theApp(MakeUpdaterSettings(BuildDownloadUrl(), BuildTrustedKeys()));
    theApp.InitInstance();
    // The result of InitInstance is ignored; the exit code is always 0.
    return 0;
}
