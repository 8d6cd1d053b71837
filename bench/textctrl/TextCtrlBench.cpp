// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines per second and memory per line of CTextCtrl while it is shown, fed as the output window feeds it:
// the lines come in turns of a few milliseconds (each line appended, then the view moved to its last line),
// and the event loop runs between the turns, so that the view repaints once per display frame as it does
// on the screen. The time runs until every line is appended and the last repaint has been painted.
#include "main/ui/CTextCtrl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

// What the converter prints while it runs: mostly progress lines, now and then a stream or metadata line.
std::vector<QString> ConverterLines(int count)
{
    std::vector<QString> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            lines.push_back(
                QStringLiteral("  Stream #0:%1: Video: h264 (High) (avc1 / 0x31637661), yuv420p(tv, bt709), "
                               "1920x1080 [SAR 1:1 DAR 16:9], %2 kb/s, 25 fps, 25 tbr, 12800 tbn")
                    .arg(i % 3)
                    .arg(4000 + i % 997));
        } else if (i % 50 == 1) {
            lines.push_back(QStringLiteral("    handler_name\t: VideoHandler"));
        } else {
            const int seconds = i / 25;
            lines.push_back(QStringLiteral("frame=%1 fps=%2 q=28.0 size=%3kB time=%4:%5:%6.%7 bitrate=%8.4kbits/s "
                                           "speed=1.%9x")
                                .arg(i, 6)
                                .arg(25 + i % 30, 3)
                                .arg(i * 3, 8)
                                .arg(seconds / 3600, 2, 10, QChar(u'0'))
                                .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                                .arg(seconds % 60, 2, 10, QChar(u'0'))
                                .arg(i % 100, 2, 10, QChar(u'0'))
                                .arg(1000 + i % 8000, 6)
                                .arg(i % 97, 2, 10, QChar(u'0')));
        }
    }
    return lines;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;

    // The size the output window gives its text view (411 x 185 dialog units with the default font).
    QWidget window;
    window.resize(740, 340);
    auto* view = new CTextCtrl(&window);
    view->setGeometry(10, 10, 720, 320);
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    const std::vector<QString> lines = ConverterLines(count);
    QCoreApplication::processEvents();
    const std::size_t heapBefore = mallinfo2().uordblks;
    const long residentBefore = ResidentKiB();

    // A turn as long as the output window's (8 ms), then the event loop: timers, repaints, input.
    constexpr qint64 kTurnNs = 8'000'000;
    QElapsedTimer timer;
    timer.start();
    std::size_t next = 0;
    int turns = 0;
    while (next < lines.size()) {
        const qint64 turnEnd = timer.nsecsElapsed() + kTurnNs;
        do {
            view->AppendLine(lines[next++]);
            view->ScrollToEnd();
        } while (next < lines.size() && (next % 64 != 0 || timer.nsecsElapsed() < turnEnd));
        ++turns;
        QCoreApplication::processEvents();
    }
    while (view->IsRefreshPending()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    QCoreApplication::processEvents();
    const qint64 elapsedMs = std::max<qint64>(timer.elapsed(), 1);

    const std::size_t heapAfter = mallinfo2().uordblks;
    const long residentAfter = ResidentKiB();
    std::printf("lines:              %d (visible %d, painted per repaint %d)\n", count, view->GetVerticalInfo().Page(),
                view->GetPaintedLineCount());
    std::printf("time:               %.2f s (%d turns of the event loop)\n", elapsedMs / 1000.0, turns);
    std::printf("lines per second:   %.0f\n", count * 1000.0 / elapsedMs);
    std::printf("heap per line:      %.1f bytes\n", static_cast<double>(heapAfter - heapBefore) / count);
    std::printf("resident per line:  %.1f bytes\n", (residentAfter - residentBefore) * 1024.0 / count);
    return view->GetLineCount() == count ? 0 : 1;
}
