// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/output/OutputParser.h"
#include "common/platform/StringTable.h"

#include "main/engine/output/ClockTime.h"
#include "main/engine/output/LineSink.h"
#include "resources/MainStringIds.h"

#include <algorithm>
#include <cstdint>

QString OutputEndBanner(OutputEnd end)
{
    switch (end) {
    case OutputEnd::Failed:
        return platform::LoadString(IDS_OUTPUT_END_FAILED);
    case OutputEnd::Aborted:
        return platform::LoadString(IDS_OUTPUT_END_ABORTED);
    case OutputEnd::Finished:
        break;
    }
    return platform::LoadString(IDS_OUTPUT_END_BANNER);
}

namespace {

const QString kDurationKey = QStringLiteral("Duration:");
const QString kTimeKey = QStringLiteral("time=");
// The converter's warning that it guessed the input's duration from its bit rate.
const QString kEstimatedKey = QStringLiteral("Estimating duration from bitrate");
const QString kCutMark = QStringLiteral(" … ");
static_assert(OutputParser::kMaxLineLength == 2 * OutputParser::kLineKeep + 3);

// The first and the last kLineKeep characters, without half of a surrogate pair.
QString LineHead(QStringView line)
{
    qsizetype size = std::min(line.size(), OutputParser::kLineKeep);
    if (size > 0 && line[size - 1].isHighSurrogate()) {
        --size;
    }
    return line.left(size).toString();
}

QString LineTail(QStringView line)
{
    qsizetype size = std::min(line.size(), OutputParser::kLineKeep);
    if (size > 0 && line[line.size() - size].isLowSurrogate()) {
        --size;
    }
    return line.right(size).toString();
}

QString Shortened(QStringView line)
{
    if (line.size() <= OutputParser::kMaxLineLength) {
        return line.toString();
    }
    return LineHead(line) + kCutMark + LineTail(line);
}

// The line as it is searched: the quoted own paths left out.
QString WithoutOwnPaths(const QString& line, const QStringList& paths)
{
    QString checked = line;
    for (const QString& path : paths) {
        if (path.isEmpty() || !checked.contains(path)) {
            continue;
        }
        checked.replace(u'"' + path + u'"', QStringLiteral("\"\""));
        checked.replace(u'\'' + path + u'\'', QStringLiteral("''"));
    }
    return checked;
}

} // namespace

OutputParser::OutputParser(ILineSink* lineSink, ProgressReport progress)
    : m_pLineSink(lineSink), m_progress(std::move(progress))
{}

void OutputParser::Reset()
{
    m_csPending.clear();
    m_csPendingHead.clear();
    m_bPendingCut = false;
    m_bAfterCarriageReturn = false;
    m_aszLines.clear();
    m_nDurationSeconds = 0;
    m_nCurrentSeconds = 0;
    m_nDurationHundredths = 0;
    m_nCurrentHundredths = 0;
    m_bDurationEstimated = false;
    m_reach = OutputReach{};
    m_bLastLineError = false;
}

int OutputParser::OnOutputText(QStringView text)
{
    return TakeLines(text);
}

int OutputParser::OnEndOfOutput()
{
    // The converter's text ends with a line break of its own, also after a carriage return: a last line
    // without one is completed and read, else an empty line follows.
    m_bAfterCarriageReturn = false;
    int failed = TakeLines(u"\n");
    m_bLastLineError = failed != 0;
    if (m_nDurationSeconds == 0 || m_nCurrentSeconds == 0) {
        failed = 1;
    }
    m_reach.inputHundredths = m_bDurationEstimated ? 0 : std::max<std::int64_t>(m_nDurationHundredths, 0);
    m_reach.reachedHundredths = m_nCurrentHundredths;
    m_nDurationSeconds = 0;
    m_nCurrentSeconds = 0;
    m_nDurationHundredths = 0;
    m_nCurrentHundredths = 0;
    m_bDurationEstimated = false;
    return failed;
}

void OutputParser::ShowEnd(OutputEnd end, const QString& message)
{
    // The banner's first line feed has ended the converter's text already (OnEndOfOutput); a message stands
    // between that and the banner line.
    QString text = OutputEndBanner(end);
    if (text.startsWith(u'\n')) {
        text.remove(0, 1);
    }
    if (!message.isEmpty()) {
        text.prepend(message + u'\n');
    }
    TakeLines(text);
}

int OutputParser::TakeLines(QStringView text)
{
    // CR LF is one line break, also when a text ends between the two; a lone CR (a progress line rewritten
    // in place) ends a line too. A lone LF ends a line as well: it is the line end of every console program
    // on this platform, so dropping it would glue the converter's lines together and hide the first progress
    // line behind the header text. The text is read where it lies, and only the new text is searched for
    // line ends, so a long line costs time in proportion to its length.
    int error = 0;
    qsizetype start = 0;
    if (!text.isEmpty()) {
        if (m_bAfterCarriageReturn && text.front() == u'\n') {
            start = 1;
        }
        m_bAfterCarriageReturn = false;
    }
    qsizetype cr = text.indexOf(u'\r', start);
    qsizetype lf = text.indexOf(u'\n', start);
    while (cr >= 0 || lf >= 0) {
        const bool atCr = cr >= 0 && (lf < 0 || cr < lf);
        const qsizetype end = atCr ? cr : lf;
        error |= CompleteLine(text.sliced(start, end - start));
        start = end + 1;
        if (atCr) {
            if (start == text.size()) {
                m_bAfterCarriageReturn = true;
            } else if (text[start] == u'\n') {
                ++start;
            }
            cr = text.indexOf(u'\r', start);
        }
        if (lf >= 0 && lf < start) {
            lf = text.indexOf(u'\n', start);
        }
    }
    AppendPending(text.sliced(start));
    HandOverLines();
    if (m_pLineSink != nullptr) {
        m_pLineSink->ScrollToEnd();
    }
    return error;
}

int OutputParser::CompleteLine(QStringView rest)
{
    // A line that lies whole in the text is taken from it directly.
    if (m_csPending.isEmpty() && !m_bPendingCut) {
        return ProcessLine(Shortened(rest));
    }
    AppendPending(rest);
    return ProcessLine(TakePendingLine());
}

void OutputParser::AppendPending(QStringView text)
{
    m_csPending += text;
    // Trimmed in steps, so that each character is copied a bounded number of times.
    if (!m_bPendingCut && m_csPending.size() > 2 * kMaxLineLength) {
        m_csPendingHead = LineHead(m_csPending);
        m_bPendingCut = true;
    }
    if (m_bPendingCut && m_csPending.size() > 2 * kLineKeep) {
        m_csPending = m_csPending.right(kLineKeep);
    }
}

QString OutputParser::TakePendingLine()
{
    QString line = m_bPendingCut ? m_csPendingHead + kCutMark + LineTail(m_csPending) : Shortened(m_csPending);
    m_csPending.truncate(0); // keeps its memory for the next line that spans two texts
    m_csPendingHead.clear();
    m_bPendingCut = false;
    return line;
}

int OutputParser::ProcessLine(QString line)
{
    // The quoted own paths are left out only where a key word is found at all: leaving them out never makes
    // a key word appear (it puts only quotes where it cuts).
    const auto checked = [this, &line]() {
        return m_aszOwnPaths.isEmpty() ? line : WithoutOwnPaths(line, m_aszOwnPaths);
    };
    const int error = line.contains(QLatin1String("Error")) && checked().contains(QLatin1String("Error")) ? 1 : 0;
    if (m_nDurationSeconds == 0) {
        // The converter warns of a guessed duration while it probes the input, before it names the duration.
        if (line.contains(kEstimatedKey)) {
            m_bDurationEstimated = true;
        }
        if (line.contains(kDurationKey)) {
            ReadDuration(checked());
        }
    }
    if (m_nDurationSeconds != 0) {
        ReadProgress(line);
    }
    m_aszLines.push_back(std::move(line));
    return error;
}

void OutputParser::HandOverLines()
{
    if (m_aszLines.empty()) {
        return;
    }
    if (m_pLineSink != nullptr) {
        m_pLineSink->AppendLines(m_aszLines);
    }
    m_aszLines.clear();
}

void OutputParser::ReadDuration(QStringView line)
{
    const qsizetype at = line.indexOf(kDurationKey);
    if (at < 0) {
        return;
    }
    // The value follows "Duration:" and one blank.
    const QStringView field = line.mid(at + kDurationKey.size() + 1);
    m_nDurationSeconds = ParseClockTime(field);
    m_nDurationHundredths = ParseClockHundredths(field);
    if (field.trimmed().startsWith(QLatin1String("N/A"))) {
        m_nDurationSeconds = -1;
        m_nDurationHundredths = 0;
    }
}

void OutputParser::ReadProgress(QStringView line)
{
    if (!line.startsWith(QLatin1String("frame=")) && !line.startsWith(QLatin1String("size="))) {
        return;
    }
    const qsizetype at = line.indexOf(kTimeKey);
    if (at < 0) {
        return;
    }
    m_nCurrentSeconds = ParseClockTime(line.mid(at + kTimeKey.size()));
    m_nCurrentHundredths = ParseClockHundredths(line.mid(at + kTimeKey.size()));
    if (m_progress) {
        // In 64 bits: a position of thousands of hours times 100 leaves an int.
        const int percent = m_nDurationSeconds >= 1
                                ? static_cast<int>(std::min<std::int64_t>(
                                      std::int64_t{m_nCurrentSeconds} * 100 / m_nDurationSeconds, 100))
                                : -1;
        m_progress(percent);
    }
}
