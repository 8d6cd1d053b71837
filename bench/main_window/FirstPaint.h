// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// The environment variable through which a start-up measurement hands its child the moment it was launched:
// nanoseconds of the steady clock, which every process of the machine shares.
inline constexpr char kLaunchedAtVariable[] = "KESTRIX_BENCH_LAUNCHED_NS";
// What the child prints before the milliseconds to its first paint.
inline constexpr char kFirstPaintTag[] = "first-paint-ms ";
// What a child that stays idle prints once its window has been painted.
inline constexpr char kPaintedTag[] = "painted\n";

inline long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ends the program at the first paint of the watched window. When the launch moment was handed over, the
// milliseconds from the launch to this paint are printed first (after kFirstPaintTag): the start-up as a user
// sees it, without the time the program takes to end. A watcher told to stay idle prints kPaintedTag instead
// of ending the program, which then waits for nothing until it is ended from outside (what the window holds
// while a user looks at it).
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(bool bStayIdle = false) : m_bStayIdle(bStayIdle) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            if (const char* launched = std::getenv(kLaunchedAtVariable)) {
                const double ms = static_cast<double>(SteadyNanoseconds() - std::atoll(launched)) / 1e6;
                std::printf("%s%.3f\n", kFirstPaintTag, ms);
                std::fflush(stdout);
            }
            if (m_bStayIdle) {
                std::fputs(kPaintedTag, stdout);
                std::fflush(stdout);
            } else {
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_bStayIdle = false;
    bool m_bSeen = false;
};

// The yardstick: a window of the main window's smallest size, with one line of text if asked for (what setting
// up the fonts costs any window with text), shown until its first paint (or, with bStayIdle, until the program
// is ended from outside). Returns the program's exit code.
inline int ShowBareWindowUntilPainted(bool withLabel, bool bStayIdle = false)
{
    FirstPaint watcher(bStayIdle);
    QWidget window;
    window.resize(928, 546);
    if (withLabel) {
        auto* label = new QLabel(QStringLiteral("Eingabedateien"), &window);
        label->move(12, 12);
    }
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
