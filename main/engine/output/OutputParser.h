// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ILineSink;

// Reads a converter run's console text as it arrives: splits it into lines for the output window's text view,
// recognises error lines, takes the input's duration and the current position, reports the percentage and, at
// the end of the output, says whether the run as a whole failed. Each run's record of its output (RunOutput)
// owns one; every call happens on the UI thread.
class OutputParser
{
public:
    // percent: 0 to 100, or -1 when the converter reported the duration as not available.
    using ProgressReport = std::function<void(int percent)>;

    // Both may be empty: lines then go nowhere, and no percentage is reported.
    explicit OutputParser(ILineSink* lineSink = nullptr, ProgressReport progress = {});

    // A line longer than kMaxLineLength characters (a converter writing data without line ends into the pipe)
    // is kept and shown as its first and its last kLineKeep characters around " … ": the converter's own
    // message that ends such a line stays whole, and one unended line never holds more than a few times
    // kLineKeep characters, however long it grows.
    static constexpr qsizetype kLineKeep = 16 * 1024;
    static constexpr qsizetype kMaxLineLength = 2 * kLineKeep + 3;

    // A window opens: forget the pending text and both positions.
    void Reset();

    // The run's input, output and pattern paths. The converter echoes them ("from '…'", "to '…'") as the
    // command line does ("…"); where one stands in quotes it is left out of the search for "Error" and
    // "Duration:", so that a file named "Trial and Error.mp4" does not fail its run.
    void SetOwnPaths(QStringList paths) { m_aszOwnPaths = std::move(paths); }

    // A chunk of console text. Returns 1 when a line completed by it contained "Error", else 0. The lines it
    // completes go to the line sink together, before the sink is told to show the last one.
    int OnOutputText(QStringView text);

    // The converter closed its output: completes the last line with the closing banner and returns 1 when the
    // run counts as failed (an "Error" line in the banner's lines, no duration seen, or no nonzero position).
    int OnEndOfOutput();

    int DurationSeconds() const { return m_nDurationSeconds; }
    int CurrentSeconds() const { return m_nCurrentSeconds; }

private:
    int TakeLines(QStringView text);
    int CompleteLine(QStringView rest);
    void AppendPending(QStringView text);
    QString TakePendingLine();
    int ProcessLine(QString line);
    void ReadDuration(QStringView line);
    void ReadProgress(QStringView line);
    void HandOverLines();

    // The unended line: all of it, or once it has grown too long its first kLineKeep characters in
    // m_csPendingHead and at least its last kLineKeep characters in m_csPending.
    QString m_csPending;
    QString m_csPendingHead;
    bool m_bPendingCut = false;
    QStringList m_aszOwnPaths;
    bool m_bAfterCarriageReturn = false; // the last text ended with CR: a LF opening the next is its pair
    int m_nDurationSeconds = 0;          // 0 = not seen yet; -1 = not available
    int m_nCurrentSeconds = 0;
    std::vector<QString> m_aszLines; // completed by the current text, not yet with the sink
    ILineSink* m_pLineSink;
    ProgressReport m_progress;
};

// The closing banner, shown when the converter's output has ended.
QString OutputEndBanner();
