// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the main window's start-up and idle memory. The program links Qt Widgets and nothing
// else, shows a window of the main window's smallest size and ends after its first paint. With the argument
// "label" the window shows one line of text, so that it also pays for setting up the fonts, as every window
// with text does. With the argument "idle" (after "label", if both) it stays idle after its first paint until
// it is ended from outside.
#include "bench/main_window/FirstPaint.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bool withLabel = false;
    bool stayIdle = false;
    for (int i = 1; i < argc; ++i) {
        withLabel = withLabel || std::strcmp(argv[i], "label") == 0;
        stayIdle = stayIdle || std::strcmp(argv[i], "idle") == 0;
    }
    return ShowBareWindowUntilPainted(withLabel, stayIdle);
}
