// A bare Qt window: the yardstick of the main window's start-up. It links Qt Widgets and nothing else, shows
// an empty window of the main window's smallest size and ends after its first paint.
#include "bench/main_window/FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstPaint watcher;
    QWidget window;
    window.resize(928, 546);
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
