#include "main/engine/output/OutputParser.h"

#include "main/engine/output/ClockTime.h"
#include "main/engine/output/LineSink.h"

#include <algorithm>

const QString kOutputEndBanner = QStringLiteral("\n************** Fertig **************\n\n");

namespace {

const QString kDurationKey = QStringLiteral("Duration:");
const QString kTimeKey = QStringLiteral("time=");
constexpr qsizetype kClockFieldLength = 12;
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

QString Shortened(const QString& line)
{
    if (line.size() <= OutputParser::kMaxLineLength) {
        return line;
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
    m_nDurationSeconds = 0;
    m_nCurrentSeconds = 0;
}

int OutputParser::OnOutputText(const QString& text)
{
    // CR LF becomes one line break, also when a text ends between the two; a lone CR (a progress line
    // rewritten in place) ends a line too. A lone LF ends a line as well: it is the line end of every
    // console program on this platform, so dropping it would glue the converter's lines together and hide
    // the first progress line behind the header text.
    QString normalized;
    normalized.reserve(text.size());
    for (const QChar c : text) {
        const bool afterCarriageReturn = m_bAfterCarriageReturn;
        m_bAfterCarriageReturn = c == u'\r';
        if (c == u'\r') {
            normalized += u'\n';
        } else if (c != u'\n' || !afterCarriageReturn) {
            normalized += c;
        }
    }
    return TakeLines(normalized);
}

int OutputParser::OnEndOfOutput()
{
    // The banner ends with a line break: nothing stays pending.
    int failed = TakeLines(kOutputEndBanner);
    m_bAfterCarriageReturn = false;
    if (m_nDurationSeconds == 0 || m_nCurrentSeconds == 0) {
        failed = 1;
    }
    m_nDurationSeconds = 0;
    m_nCurrentSeconds = 0;
    return failed;
}

int OutputParser::TakeLines(QStringView text)
{
    // Only the new text is searched for line ends, so a long line costs time in proportion to its length.
    int error = 0;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', start)) {
        AppendPending(text.mid(start, end - start));
        error |= ProcessLine(TakePendingLine());
        start = end + 1;
    }
    AppendPending(text.mid(start));
    if (m_pLineSink != nullptr) {
        m_pLineSink->ScrollToEnd();
    }
    return error;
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
    m_csPending.clear();
    m_csPendingHead.clear();
    m_bPendingCut = false;
    return line;
}

int OutputParser::ProcessLine(const QString& line)
{
    if (m_pLineSink != nullptr) {
        m_pLineSink->AppendLine(line);
    }
    const QString checked = m_aszOwnPaths.isEmpty() ? line : WithoutOwnPaths(line, m_aszOwnPaths);
    int error = checked.contains(QLatin1String("Error")) ? 1 : 0;
    if (m_nDurationSeconds == 0) {
        ReadDuration(checked);
    }
    if (m_nDurationSeconds != 0) {
        ReadProgress(line);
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
