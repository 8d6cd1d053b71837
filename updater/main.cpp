/*
 * Starts the Qt application "Zephyrel" and runs CZephyrelApp's InitInstance, then returns 0.
 */
#include "updater/CZephyrelApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zephyrel"));
    CZephyrelApp theApp;
    theApp.InitInstance();
    return 0;
}
