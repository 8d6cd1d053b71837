// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/output/OutputParser.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class ConversionHost;
class InputRows;
class IOutputSink;

// The console text of one run as the engine reads it, on the UI thread: the parser takes every text (the
// echoed command line, then the converter's output as the run's channel delivers it), hands the lines it
// completes and the percentage to the run's output window, shows the percentage in the run's row, and keeps
// what the run's end judges by: whether a line contained "Error" and whether the output as a whole counts as
// failed, also for having stopped short of its input (EarlyStop). Once the run's end is known, it closes the
// window's text with the banner that names it. The window only shows; a run without a window (none could be
// created, or a test's list of lines) is judged alike.
class RunOutput
{
public:
    // window may be null; host null or list null (the version query): no row shows the percentage.
    // ownPaths: the run's paths the converter may echo (RunOwnPaths), never read as its messages.
    RunOutput(std::shared_ptr<IOutputSink> window, ConversionHost* host, InputRows* list, int row,
              QStringList ownPaths);
    ~RunOutput();

    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    // A conversion's output is held against its input's duration at its end, unless its arguments (the
    // converter's, as it is started) may let it end earlier (LengthMayDiffer).
    void JudgeLengthOf(const QStringList& arguments);

    // A text: 1 when a line it completed contained "Error", else 0.
    int OnOutputText(QStringView text);
    // The output has ended: its last line is completed. 1 when the run as a whole counts as failed (an "Error"
    // in that line, no duration seen, no nonzero position, or a judged output that stopped early), else 0.
    int OnEndOfOutput();
    // The run's end is known: the window's text closes with the message of an early stop (unless the run was
    // aborted) and the banner that names the end, and the window learns that the run has finished.
    void ShowEnd(OutputEnd end);

    // A text handed over so far, or the last line, had a completed line with "Error".
    bool HadErrorLine() const { return m_bErrorLine; }
    // The run's verdict from its console text: an "Error" line, or a failure at the end of the output.
    bool Failed() const { return m_bErrorLine || m_bFailedAtEnd; }

private:
    void ShowProgress(int percent);

    std::shared_ptr<IOutputSink> m_pWindow;
    ConversionHost* const m_pHost;
    InputRows* const m_pList;
    const int m_nRow;
    bool m_bErrorLine = false;
    bool m_bFailedAtEnd = false;
    bool m_bJudgeLength = false;
    QString m_csEarlyStop; // the message of an output that stopped early; empty for none
    OutputParser m_parser;
};
