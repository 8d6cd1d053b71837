// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/CommWindow.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Waits for the communication window of an updater that was just started, without holding the thread it
// lives on: it looks on that thread's event loop every intervalMs until the window is there, the process has
// ended or limitMs have passed, then reports once and stops.
class UpdaterStartWatch : public QObject
{
    Q_OBJECT

public:
    enum class Failure { Ended, NoAnswer };

    // isRunning tells whether the updater's process still runs (it is asked on the watch's thread).
    UpdaterStartWatch(pid_t pid, std::function<bool()> isRunning, int limitMs, int intervalMs,
                      QObject* parent = nullptr);

Q_SIGNALS:
    void WindowFound(const CommWindow& window);
    void Failed(UpdaterStartWatch::Failure failure);

private:
    void Look();

    pid_t m_nPid;
    std::function<bool()> m_isRunning;
    int m_nLimitMs;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
};
