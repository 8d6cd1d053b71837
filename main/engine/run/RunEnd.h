// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class ConversionHost;
class InputRows;
class IOutputSink;
class OutputChannel;
class OutputClaim;
class RunOutput;

// The end of one run, handled on the UI thread. The runner posts it and goes on: it holds its own copies of
// the window, the texts' channel, the run's record of its console text, the row and the host, so that neither
// the runner nor its thread is needed when it arrives. A run that ran is judged behind its last text, by the
// engine's record (RunOutput), never by its window: the verdict, the banner that closes the window's text with
// the row's end, the auto-close, the counters and the row's status; a run that could not start gets its row's status,
// its error and its message. Either way the window is released there and the caller's handler runs last.
class RunEnd : public std::enable_shared_from_this<RunEnd>
{
public:
    // UI thread, once the outcome is recorded; aborted: the run ended because its window was closed.
    using Handler = std::function<void(bool aborted)>;

    // output: the run's record of its console text, fed by channel. host null: nothing is recorded; list null
    // (the version query): no row and no counter.
    RunEnd(std::shared_ptr<IOutputSink> window, std::shared_ptr<OutputChannel> channel,
           std::shared_ptr<RunOutput> output, ConversionHost* host, InputRows* list, int row, bool conversion,
           Handler onEnd);

    // Runner's thread: the program has ended. aborted: the runner ended it because its window closed;
    // succeeded: it ended by itself (not by a signal); outputMissing: its output is gone.
    void PostFinished(bool aborted, bool succeeded, bool outputMissing);
    // Runner's thread: the program was not started because its output could not be claimed; message says why.
    // The message closes the run's text in its window, and the row ends "Fehler", without a box: batches run
    // unattended.
    void PostRefused(const QString& message);
    // Runner's thread: the program never ran. status: the row's text (empty: the row keeps its text);
    // countsAsError: an error for the statistic; message: what the user is told, in a box that waits for its
    // answer on the UI thread, before the handler runs.
    void PostNotStarted(const QString& status, bool countsAsError, const QString& message);

    // The row's claim on its output, before anything is posted. A run that ends "Fertig" moves its output onto
    // the final name before its row says so (a name taken meanwhile makes it "Fehler"); any other run's
    // temporary is removed.
    void SetOutputClaim(std::shared_ptr<OutputClaim> claim) { m_pClaim = std::move(claim); }

    // Whether the run was aborted: what the runner knew when it posted, final once the end is handled.
    bool IsAborted() const { return m_bAborted.load(); }

private:
    void Post(void (RunEnd::*handle)());
    void HandleFinished();
    void HandleNotStarted();
    bool PlaceOutput(bool finished);
    void ShowLines(const QString& text);
    void ReleaseWindow();
    void Complete();

    std::shared_ptr<IOutputSink> m_pWindow;
    std::shared_ptr<OutputChannel> m_pChannel;
    std::shared_ptr<RunOutput> m_pOutput;
    std::shared_ptr<OutputClaim> m_pClaim;
    ConversionHost* const m_pHost;
    InputRows* const m_pList;
    const int m_nRow;
    const bool m_bConversion;
    Handler m_onEnd;
    std::atomic<bool> m_bAborted{false};
    bool m_bSucceeded = false;
    bool m_bOutputMissing = false;
    QString m_csStatus;
    bool m_bCountsAsError = false;
    QString m_csMessage;
    QString m_csRefusal; // why the program was not started (PostRefused)
};
