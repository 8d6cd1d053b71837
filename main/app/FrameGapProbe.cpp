// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/app/FrameGapProbe.h"

#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>

void FrameGapProbe::StartIfAsked(QObject* parent)
{
    // The variable names the output file; when it is unset or empty no probe and no timer exist.
    const QString path = qEnvironmentVariable("KESTRIX_FRAME_PROBE");
    if (path.isEmpty()) {
        return;
    }
    // The probe belongs to the parent and the timer to the probe, so both end with the parent.
    auto* probe = new FrameGapProbe(parent);
    auto* timer = new QTimer(probe);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(16);
    struct State
    {
        qint64 last = 0;
        qint64 longest = 0;
        qint64 written = 0;
    };
    // Shared so that every call of the timer's lambda works on the same counters.
    auto state = std::make_shared<State>();
    QObject::connect(timer, &QTimer::timeout, probe, [state, path] {
        // The system's monotonic clock, which a benchmark reads as well.
        const qint64 now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        // The first tick only records its time, since there is no earlier tick to measure from.
        if (state->last != 0) {
            // With ticks at 1000, 1016 and 1050 ms the longest gap becomes 34.
            state->longest = std::max(state->longest, now - state->last);
        }
        state->last = now;
        if (now - state->written >= 1000) {
            // The file is opened anew in append mode for each line; when it cannot be opened the
            // line is dropped but the counters are still reset.
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                file.write(QByteArray::number(now) + ' ' + QByteArray::number(state->longest) + '\n');
            }
            state->written = now;
            // Cleared after each line, so every line reports only the gaps since the line before.
            state->longest = 0;
        }
    });
    timer->start();
}
