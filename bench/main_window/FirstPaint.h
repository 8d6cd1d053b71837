#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// The environment variable through which a start-up measurement hands its child the moment it was launched:
// nanoseconds of the steady clock, which every process of the machine shares.
inline constexpr char kLaunchedAtVariable[] = "KESTRIX_BENCH_LAUNCHED_NS";

inline long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ends the program at the first paint of the watched window. When the launch moment was handed over, the
// milliseconds from the launch to this paint are printed first ("first-paint-ms <value>"): the start-up as a
// user sees it, without the time the program takes to end.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            if (const char* launched = std::getenv(kLaunchedAtVariable)) {
                const double ms = static_cast<double>(SteadyNanoseconds() - std::atoll(launched)) / 1e6;
                std::printf("first-paint-ms %.3f\n", ms);
                std::fflush(stdout);
            }
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_bSeen = false;
};
