#include "main/app/CKestrixApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    // The desktop's menu entry of the installed program; Wayland takes the window's icon from it.
    QApplication::setDesktopFileName(QStringLiteral(KESTRIX_APP_ID));
    CKestrixApp theApp;
    if (!theApp.InitInstance()) {
        return 1;
    }
    return QApplication::exec();
}
