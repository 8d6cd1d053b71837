// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RemainingTime.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "resources/MainStringIds.h"

#include <algorithm>

void RemainingTime::Start(const std::map<int, std::int64_t>& rowSizesKB, std::uint64_t startMs)
{
    // All earlier state is replaced; rows not given here are ignored by SetProgress and
    // SetFinished later.
    m_rows.clear();
    m_nTotalKB = 0;
    for (const auto& [row, sizeKB] : rowSizesKB) {
        // A negative size counts as 0, so it cannot lower the total.
        m_rows[row].nSizeKB = std::max<std::int64_t>(sizeKB, 0);
        m_nTotalKB += m_rows[row].nSizeKB;
    }
    m_nStartMs = startMs;
    m_nFinished = 0;
}

void RemainingTime::SetProgress(int row, int percent)
{
    const auto found = m_rows.find(row);
    if (found != m_rows.end() && !found->second.bFinished) {
        // Clamping makes -1, progress not available, count as 0 percent.
        found->second.nPercent = std::clamp(percent, 0, 100);
    }
}

void RemainingTime::SetFinished(int row)
{
    const auto found = m_rows.find(row);
    // A row finished twice counts once, keeping m_nFinished at most the row count, which the
    // all-finished test in RemainingMs needs.
    if (found != m_rows.end() && !found->second.bFinished) {
        found->second.bFinished = true;
        ++m_nFinished;
    }
}

double RemainingTime::DoneKB() const
{
    double done = 0;
    for (const auto& [row, state] : m_rows) {
        // A running 2000 KB row at 25 percent adds 500 KB; a finished row adds its whole size.
        done += state.bFinished ? static_cast<double>(state.nSizeKB)
                                : static_cast<double>(state.nSizeKB) * state.nPercent / 100.0;
    }
    return done;
}

std::int64_t RemainingTime::RemainingMs(std::uint64_t nowMs) const
{
    if (m_nFinished == 0) {
        return -1;
    }
    const double done = DoneKB();
    // A clock reading before the start gives 0 elapsed instead of wrapping the unsigned
    // difference.
    const double elapsed = nowMs > m_nStartMs ? static_cast<double>(nowMs - m_nStartMs) : 0.0;
    // Every row finished, or nothing to measure, leaves no time to go.
    if (m_nFinished == static_cast<int>(m_rows.size()) || m_nTotalKB <= 0) {
        return 0;
    }
    if (done <= 0) {
        return -1; // only empty files have ended: no speed to go by
    }
    // Linear extrapolation of the speed so far: 60000 ms elapsed, 4000 KB total, 1000 KB done
    // gives 60000 * 3000 / 1000 = 180000 ms.
    return static_cast<std::int64_t>(elapsed * (static_cast<double>(m_nTotalKB) - done) / done);
}

int RemainingTime::PercentDone() const
{
    // Truncated: 999.9 KB done of 1000 KB reads 99, not 100.
    return m_nTotalKB <= 0 ? 0 : static_cast<int>(DoneKB() * 100.0 / static_cast<double>(m_nTotalKB));
}

QString RemainingTimeText(std::int64_t remainingMs)
{
    if (remainingMs < 0) {
        return QString();
    }
    // Anything under a minute gets one fixed text instead of a count.
    if (remainingMs < 60000) {
        return platform::LoadString(IDS_REMAINING_LESS);
    }
    // Rounded up: 60001 ms gives (60001 + 59999) / 60000 = 2 minutes; 3660000 ms gives 61 minutes,
    // shown as 1 hour and 1 minute.
    const std::int64_t minutes = (remainingMs + 59999) / 60000;
    if (minutes < 60) {
        return platform::LoadString(IDS_REMAINING_MINUTES).arg(platform::FormatInt(minutes));
    }
    return platform::LoadString(IDS_REMAINING_HOURS)
        .arg(platform::FormatInt(minutes / 60), platform::FormatInt(minutes % 60));
}

QString ProgressWithRemaining(const QString& overall, int percentDone, std::int64_t remainingMs)
{
    if (remainingMs < 0) {
        return overall;
    }
    // The percentage is padded to three characters, so 7 reads "  7%".
    const QString progress =
        overall.isEmpty() ? platform::PadLeft(platform::FormatInt(percentDone), 3) + u'%' : overall;
    return progress + QStringLiteral("   ") + RemainingTimeText(remainingMs);
}
