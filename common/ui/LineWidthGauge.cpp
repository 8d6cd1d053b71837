#include "common/ui/LineWidthGauge.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool IsPrintableAscii(const QString& line)
{
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code > 0x7e) {
            return false;
        }
    }
    return true;
}

} // namespace

LineWidthGauge::LineWidthGauge(const QFont& font) : m_metrics(font)
{
    const QFontMetricsF exact(font);
    double narrowest = 0;
    for (char16_t code = 0x20; code <= 0x7e; ++code) {
        const double advance = exact.horizontalAdvance(QChar(code));
        m_dWidestChar = std::max(m_dWidestChar, advance);
        narrowest = code == 0x20 ? advance : std::min(narrowest, advance);
    }
    m_bEvenAscii = narrowest == m_dWidestChar && m_metrics.horizontalAdvance(QStringLiteral("Wi")) ==
                                                     m_metrics.horizontalAdvance(QStringLiteral("iW"));
}

int LineWidthGauge::Add(const QString& line)
{
    if (IsPrintableAscii(line)) {
        // One pixel more than the sum of the advances covers the rounding of the shaped width.
        const int bound = static_cast<int>(std::ceil(m_dWidestChar * static_cast<double>(line.size()))) + 1;
        if (bound <= m_nWidest) {
            return m_nWidest;
        }
        if (m_bEvenAscii) {
            m_nWidest = std::max(m_nWidest, static_cast<int>(std::lround(m_dWidestChar * line.size())));
            return m_nWidest;
        }
    }
    ++m_nMeasured;
    m_nWidest = std::max(m_nWidest, m_metrics.horizontalAdvance(line));
    return m_nWidest;
}

} // namespace ui
