// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class ILineSink;

// How the closing banner names the end of a run.
enum class OutputEnd {
    Finished, // "Fertig"
    Failed,   // "Fehler"
    Aborted   // "Abbruch"
};

// How far the converter got, as its text said when it ended, in hundredths of a second.
struct OutputReach
{
    // The input's duration from the first readable "Duration:" line; 0 when it is not known: none was read, it
    // was "N/A", or the converter only estimated it from the bit rate.
    std::int64_t inputHundredths = 0;
    // The time of the last progress line.
    std::int64_t reachedHundredths = 0;
};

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

    // The converter closed its output: a line it left unended is completed (otherwise an empty line follows its
    // text, as the closing banner's first line feed always did). Returns 1 when the run counts as failed (an
    // "Error" in that last line, no duration seen, or no nonzero position). Both counters are reset; how far
    // the converter got stays readable (Reach) until the parser reads another output.
    int OnEndOfOutput();
    // After the end, once the run's end is known: a message line when there is one, then the closing banner
    // that names the end.
    void ShowEnd(OutputEnd end, const QString& message = QString());
    const OutputReach& Reach() const { return m_reach; }
    // The last line, completed by OnEndOfOutput, contained "Error".
    bool LastLineHadError() const { return m_bLastLineError; }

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
    // The same two to the hundredth, for the length check at the end; the duration counts only when the
    // converter read it from the input rather than estimating it.
    std::int64_t m_nDurationHundredths = 0;
    std::int64_t m_nCurrentHundredths = 0;
    bool m_bDurationEstimated = false;
    OutputReach m_reach; // as the last output ended
    bool m_bLastLineError = false;
    std::vector<QString> m_aszLines; // completed by the current text, not yet with the sink
    ILineSink* m_pLineSink;
    ProgressReport m_progress;
};

// The closing banner as the string table holds it: a line feed that ends the converter's text, the banner line
// that names the end, and an empty line.
QString OutputEndBanner(OutputEnd end = OutputEnd::Finished);
