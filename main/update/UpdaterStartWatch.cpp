// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/UpdaterStartWatch.h"

UpdaterStartWatch::UpdaterStartWatch(pid_t pid, std::function<bool()> isRunning, int limitMs, int intervalMs,
                                     QObject* parent)
    : QObject(parent), m_nPid(pid), m_isRunning(std::move(isRunning)), m_nLimitMs(limitMs)
{
    m_elapsed.start();
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &UpdaterStartWatch::Look);
    m_timer.start();
}

void UpdaterStartWatch::Look()
{
    const CommWindow window = FindWindowOfProcess(m_nPid, QString::fromLatin1(kChildWindowName));
    if (!window.IsNull()) {
        m_timer.stop();
        Q_EMIT WindowFound(window);
        return;
    }
    // A process that ended has no window any more: an updater whose libraries are missing ends at once.
    if (!m_isRunning()) {
        m_timer.stop();
        Q_EMIT Failed(Failure::Ended);
        return;
    }
    if (m_elapsed.hasExpired(m_nLimitMs)) {
        m_timer.stop();
        Q_EMIT Failed(Failure::NoAnswer);
    }
}
