// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <map>

// The remaining time of a running batch, estimated from what it has done so far: the finished rows and the
// share of the running rows their progress shows, against the time since the start. It is known once a file
// has finished; before, there is nothing to go by.
class RemainingTime
{
public:
    // A new batch: its rows with their sizes in KB, started at startMs (monotonic milliseconds).
    void Start(const std::map<int, std::int64_t>& rowSizesKB, std::uint64_t startMs);
    // A running row's progress, 0 to 100.
    void SetProgress(int row, int percent);
    // A row has ended (done, failed or aborted): its whole size counts as done.
    void SetFinished(int row);

    // Estimated milliseconds still to go; -1 while no row has finished.
    std::int64_t RemainingMs(std::uint64_t nowMs) const;
    // The share of the batch done, 0 to 100.
    int PercentDone() const;

private:
    struct Row
    {
        std::int64_t nSizeKB = 0;
        int nPercent = 0;
        bool bFinished = false;
    };
    double DoneKB() const;

    std::map<int, Row> m_rows;
    std::int64_t m_nTotalKB = 0;
    std::uint64_t m_nStartMs = 0;
    int m_nFinished = 0;
};

// "noch ca. 3 min", "noch ca. 1 Std. 5 min" or "noch weniger als 1 min" (strings 255 to 257); rounded up to
// whole minutes. Empty for a negative time.
QString RemainingTimeText(std::int64_t remainingMs);

// The status bar's text while a batch runs: the overall progress (string 225, or "%3d%" of percentDone while
// that is still empty), then the remaining time; the overall progress alone while the time is unknown.
QString ProgressWithRemaining(const QString& overall, int percentDone, std::int64_t remainingMs);
