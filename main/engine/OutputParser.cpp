#include "main/engine/OutputParser.h"

#include "main/engine/ClockTime.h"
#include "main/engine/LineSink.h"

#include <algorithm>

const QString kOutputEndBanner = QStringLiteral("\n************** Fertig **************\n\n");

namespace {

const QString kDurationKey = QStringLiteral("Duration:");
const QString kTimeKey = QStringLiteral("time=");
constexpr qsizetype kClockFieldLength = 12;

} // namespace

OutputParser::OutputParser(ILineSink* lineSink, ProgressReport progress)
    : m_pLineSink(lineSink), m_progress(std::move(progress))
{}

void OutputParser::Reset()
{
    m_csPending.clear();
    m_bAfterCarriageReturn = false;
    m_nDurationSeconds = 0;
    m_nCurrentSeconds = 0;
}

int OutputParser::OnOutputText(const QString& text)
{
    // CR LF becomes one line break, also when a text ends between the two; a lone CR (a progress line
    // rewritten in place) ends a line too. A lone LF ends a line as well: it is the line end of every
    // console program on this platform, so dropping it would glue the converter's lines together and hide
    // the first progress line behind the header text.
    m_csPending.reserve(m_csPending.size() + text.size());
    for (const QChar c : text) {
        const bool afterCarriageReturn = m_bAfterCarriageReturn;
        m_bAfterCarriageReturn = c == u'\r';
        if (c == u'\r') {
            m_csPending += u'\n';
        } else if (c != u'\n' || !afterCarriageReturn) {
            m_csPending += c;
        }
    }
    return ProcessPendingLines();
}

int OutputParser::OnEndOfOutput()
{
    m_csPending += kOutputEndBanner;
    int failed = ProcessPendingLines();
    m_csPending.clear();
    m_bAfterCarriageReturn = false;
    if (m_nDurationSeconds == 0 || m_nCurrentSeconds == 0) {
        failed = 1;
    }
    m_nDurationSeconds = 0;
    m_nCurrentSeconds = 0;
    return failed;
}

int OutputParser::ProcessPendingLines()
{
    int error = 0;
    qsizetype start = 0;
    for (qsizetype end = m_csPending.indexOf(u'\n'); end >= 0; end = m_csPending.indexOf(u'\n', start)) {
        const QString line = m_csPending.mid(start, end - start);
        start = end + 1;
        if (m_pLineSink != nullptr) {
            m_pLineSink->AppendLine(line);
        }
        if (line.contains(QLatin1String("Error"))) {
            error = 1;
        }
        if (m_nDurationSeconds == 0) {
            ReadDuration(line);
        }
        if (m_nDurationSeconds != 0) {
            ReadProgress(line);
        }
    }
    m_csPending.remove(0, start);
    if (m_pLineSink != nullptr) {
        m_pLineSink->ScrollToEnd();
    }
    return error;
}

void OutputParser::ReadDuration(const QString& line)
{
    const qsizetype at = line.indexOf(kDurationKey);
    if (at < 0) {
        return;
    }
    // The value follows "Duration:" and one blank.
    const QStringView field = QStringView(line).mid(at + kDurationKey.size() + 1).left(kClockFieldLength);
    m_nDurationSeconds = ParseClockTime(field);
    if (field.trimmed().startsWith(QLatin1String("N/A"))) {
        m_nDurationSeconds = -1;
    }
}

void OutputParser::ReadProgress(const QString& line)
{
    if (!line.startsWith(QLatin1String("frame=")) && !line.startsWith(QLatin1String("size="))) {
        return;
    }
    const qsizetype at = line.indexOf(kTimeKey);
    if (at < 0) {
        return;
    }
    m_nCurrentSeconds = ParseClockTime(QStringView(line).mid(at + kTimeKey.size()).left(kClockFieldLength));
    if (m_progress) {
        const int percent = m_nDurationSeconds >= 1 ? std::min(m_nCurrentSeconds * 100 / m_nDurationSeconds, 100) : -1;
        m_progress(percent);
    }
}
