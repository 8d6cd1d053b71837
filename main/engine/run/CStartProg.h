// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/ChildProcess.h"
#include "main/engine/run/OutputChannel.h"
#include "main/engine/run/RunEnd.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

class ConversionHost;
class ConversionLauncher;
class InputRows;
class OutputClaim;

// Runs one program for one run record: shows the command line and everything the program prints in the run's
// output window, and records the outcome in the row ("Fertig", "Fehler", "Abbruch") and the host's counters.
// Success is judged from the console text and from the output being there afterwards (OutputExists), never
// from the exit code. A run with a claim on its output (OutputClaim) takes the claim before its program starts
// and does not start when another batch writes that output. Standard output and standard error share one pipe; standard
// input is /dev/null. Closing the output window aborts the run, even while the program is silent. The child is always
// reaped and every descriptor closed, whatever happens.
//
// The program never waits for its window: the runner reads its output as fast as it comes and the window
// takes the texts in order behind it (see OutputChannel); only beyond a bound of waiting text does reading
// wait for the window. The runner waits for the UI thread only while its window opens; the run's end is
// posted (RunEnd) and recorded there behind the last text, after the runner has gone on.
class CStartProg
{
public:
    enum class Mode {
        Conversion, // a batch row: auto-close, status and counters
        Version     // the converter's version query: no row, no counter, the window stays open
    };

    // maxPendingBytes: how much read text may wait for the window before reading waits for it.
    explicit CStartProg(std::size_t maxPendingBytes = OutputChannel::kDefaultMaxPendingBytes);
    virtual ~CStartProg();

    CStartProg(const CStartProg&) = delete;
    CStartProg& operator=(const CStartProg&) = delete;

    // Returns when the program has closed its output (or was terminated); its end is then on its way to the UI
    // thread, which records the outcome behind the last text and then calls onEnd there. Reads the run record;
    // writes nothing into it. A runner may be used for several runs one after another, and may be gone before
    // its run's end is handled.
    void Run(const std::shared_ptr<THREAD_PARAM>& run, Mode mode, RunEnd::Handler onEnd = {});

    // Set when the last run ended because its output window was closed (its output file is then deleted);
    // final once its end is handled.
    bool IsAborted() const { return m_pEnd && m_pEnd->IsAborted(); }
    // The most text that waited for the window at once during the last run.
    std::size_t PeakPendingBytes() const { return m_nPeakPendingBytes; }

private:
    // The steps of Run. StartChild starts the program on the pipe and returns 0, or the system error code n
    // (2 for a missing program): the row then reads "Fehler (Fehlercode = n)" and the run counts as an error.
    // Run has marked the row "In Arbeit" before, in the call into the UI thread that opened the window.
    int StartChild();
    // Forwards the output to the UI thread until the program closes it; 0 when the program died by a signal,
    // else 1. What the run's record reads in the texts ("Error" lines) counts when the run ends.
    int PumpOutput();

    // Reads at most size bytes into m_aReadBuffer, after a pause that gathers what follows.
    std::size_t ReadChunk(std::size_t size, bool* ended);
    void Terminate();
    void ReleaseHandles();

    int m_bAborted = 0;
    QString m_csTitle;
    QString m_csOutputPath;
    platform::ChildProcess m_child;
    QString m_csCommandLine;
    QStringList m_aszArguments;
    std::shared_ptr<const ConversionLauncher> m_pLauncher; // null: the converter is started itself
    std::shared_ptr<OutputClaim> m_pClaim;                 // the row's claim on its output; null: none
    InputRows* m_pList = nullptr;
    int m_nRow = -1;
    ConversionHost* m_pMainDlg = nullptr;
    const std::size_t m_nMaxPendingBytes;
    std::shared_ptr<OutputChannel> m_pChannel; // the texts on their way to the window, while the program runs
    std::shared_ptr<RunEnd> m_pEnd;            // the end of the last run
    std::size_t m_nPeakPendingBytes = 0;

    // The reading: one buffer for all reads, and the pause before the next read.
    std::vector<char> m_aReadBuffer;
    std::chrono::microseconds m_pause{0};
    std::size_t m_nGatherBytes = 0;                  // what the pause may let gather in the pipe: a quarter of it
    std::chrono::steady_clock::time_point m_readyAt; // when output was last found waiting
};
