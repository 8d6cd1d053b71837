// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Zephyrel as a user drives it in the end-to-end update test: the real program, whose user presses
// "Zum Download ..." as soon as it is offered.
#include "resources/UpdaterIds.h"
#include "updater/app/CZephyrelApp.h"
#include "updater/app/ZephyrelBuildSettings.h"
#include "updater/ui/CZephyrelDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zephyrel"));
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CZephyrelDlg*>(window);
            if (dialog == nullptr || !dialog->VersionPage().isVisible()) {
                continue;
            }
            auto* button = qobject_cast<QPushButton*>(dialog->VersionPage().GetDlgItem(IDC_BTN_ZUM_DOWNLOAD));
            if (button != nullptr && button->isVisible()) {
                button->click();
            }
        }
    });
    user.start(50);
    CZephyrelApp theApp(MakeUpdaterSettings(BuildDownloadUrl(), BuildTrustedKeys()));
    theApp.InitInstance();
    return 0;
}
