// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RunOutput.h"

#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/EarlyStop.h"
#include "main/engine/run/OutputSink.h"

// The parser is declared after the window, so the window is already moved in when the parser takes
// its raw pointer, and every percentage it finds comes back through ShowProgress.
RunOutput::RunOutput(std::shared_ptr<IOutputSink> window, ConversionHost* host, InputRows* list, int row,
                     QStringList ownPaths)
    : m_pWindow(std::move(window)), m_pHost(host), m_pList(list), m_nRow(row),
      m_parser(m_pWindow.get(), [this](int percent) { ShowProgress(percent); })
{
    m_parser.SetOwnPaths(std::move(ownPaths));
}

RunOutput::~RunOutput() = default;

void RunOutput::JudgeLengthOf(const QStringList& arguments)
{
    // The length is judged only when no argument may let the output end earlier.
    m_bJudgeLength = !LengthMayDiffer(arguments);
}

int RunOutput::OnOutputText(QStringView text)
{
    const int error = m_parser.OnOutputText(text);
    if (error > 0) {
        m_bErrorLine = true;
    }
    return error;
}

int RunOutput::OnEndOfOutput()
{
    int failed = m_parser.OnEndOfOutput();
    // The last line is completed only here, so an "Error" in it is never seen by OnOutputText and
    // must be recorded separately.
    if (m_parser.LastLineHadError()) {
        m_bErrorLine = true;
    }
    // An early stop turns a parser result of 0 into 1, and its message is kept for ShowEnd.
    if (m_bJudgeLength && StoppedEarly(m_parser.Reach())) {
        m_csEarlyStop = EarlyStopMessage(m_parser.Reach());
        failed = 1;
    }
    // The flag lasts, so Failed() still reports this failure after the call returns.
    if (failed != 0) {
        m_bFailedAtEnd = true;
    }
    return failed;
}

void RunOutput::ShowEnd(OutputEnd end)
{
    // An aborted run gets an empty message, since the abort itself cut it short.
    m_parser.ShowEnd(end, end == OutputEnd::Aborted ? QString() : m_csEarlyStop);
    if (m_pWindow) {
        m_pWindow->OutputEnded();
    }
}

void RunOutput::ShowProgress(int percent)
{
    // Only a row's run asks the host: the version query's host may be gone while its window still shows text.
    if (m_pHost != nullptr && m_pList != nullptr) {
        m_pHost->ShowProgress(m_pList, m_nRow, percent);
    }
    if (m_pWindow) {
        m_pWindow->ShowProgress(percent);
    }
}
