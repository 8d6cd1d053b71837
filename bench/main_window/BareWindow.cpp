// The yardsticks of the main window's start-up. The program links Qt Widgets and nothing else, shows a window
// of the main window's smallest size and ends after its first paint. With the argument "label" the window
// shows one line of text, so that it also pays for setting up the fonts, as every window with text does.
#include "bench/main_window/FirstPaint.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return ShowBareWindowUntilPainted(argc > 1 && std::strcmp(argv[1], "label") == 0);
}
