// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// The host's state that a batch reads and writes from several threads. Each field is one word; the counters
// are incremented atomically. No lock is held across them.
struct HostState
{
    std::atomic<int> nRunning{0}; // 1 while a batch or the rename batch runs
    std::atomic<int> nStop{0};    // "Konvertierungen beenden" sets it; batch preparation clears it
    std::atomic<int> nFinished{0};
    std::atomic<int> nErrors{0};
    std::atomic<int> nAborted{0};
    std::atomic<int> nCorrectionSeconds{0};
    std::atomic<int> bAutoClose{1}; // check box "Ausgabefenster schließen"
    std::atomic<int> bRenameMode{0};
    std::atomic<int> bSound{1};  // copied from "MitSound" when a batch is prepared
    std::atomic<int> bEnding{0}; // the program ends with the batch: no statistic waits for a user then

    // A batch begins: neither a stop nor the counts of an earlier batch carry over into it.
    void ResetBatchCounters()
    {
        nStop = 0;
        nFinished = 0;
        nErrors = 0;
        nAborted = 0;
    }
};
