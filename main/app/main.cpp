#include "common/ui/GermanQtTexts.h"
#include "main/app/CKestrixApp.h"
#include "main/ui/CKestrixDlg.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    ui::InstallGermanQtTexts();
    // The desktop's menu entry of the installed program; Wayland takes the window's icon from it.
    QApplication::setDesktopFileName(QStringLiteral(KESTRIX_APP_ID));
    CKestrixApp theApp;
    if (!theApp.InitInstance()) {
        return 1;
    }
    // Files handed over by the desktop ("Öffnen mit", a drop on the icon) or typed after the program's name
    // come into the list as if dropped on it.
    theApp.MainWindow()->AddPaths(QCoreApplication::arguments().mid(1));
    return QApplication::exec();
}
