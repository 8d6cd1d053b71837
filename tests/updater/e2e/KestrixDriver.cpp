// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrix as a user drives it in the end-to-end update test: the real program, which chooses
// "Hilfe / Zephyrel ..." as soon as its main window is there.
#include "main/app/CKestrixApp.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/MainIds.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    CKestrixApp theApp;
    if (!theApp.InitInstance()) {
        return 1;
    }
    QTimer::singleShot(0, [&theApp] { theApp.MainWindow()->ExecuteCommand(ID_HILFE_ZEPHYREL); });
    return QApplication::exec();
}
