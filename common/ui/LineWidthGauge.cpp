// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/LineWidthGauge.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Kerning moves a pair of characters by a fraction of a pixel, mostly closer; a quarter of a pixel per
// character more than the advances' sum is more than any font's kerning widens a line.
constexpr double kKerningRoom = 0.25;

// The sum of the characters' advances, or a negative value when the line holds anything but printable ASCII.
double AsciiAdvances(const QString& line, const std::array<double, 0x7f>& advance)
{
    double sum = 0;
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code > 0x7e) {
            return -1;
        }
        sum += advance[code];
    }
    return sum;
}

} // namespace

LineWidthGauge::LineWidthGauge(const QFont& font) : m_metrics(font)
{
    const QFontMetricsF exact(font);
    double narrowest = 0;
    for (char16_t code = 0x20; code <= 0x7e; ++code) {
        const double advance = exact.horizontalAdvance(QChar(code));
        m_aAdvance[code] = advance;
        m_dWidestChar = std::max(m_dWidestChar, advance);
        narrowest = code == 0x20 ? advance : std::min(narrowest, advance);
    }
    m_bEvenAscii = narrowest == m_dWidestChar && m_metrics.horizontalAdvance(QStringLiteral("Wi")) ==
                                                     m_metrics.horizontalAdvance(QStringLiteral("iW"));
}

int LineWidthGauge::Add(const QString& line)
{
    const double advances = AsciiAdvances(line, m_aAdvance);
    if (advances >= 0) {
        // One pixel more covers the rounding of the shaped width.
        const int bound = static_cast<int>(std::ceil(advances + kKerningRoom * static_cast<double>(line.size()))) + 1;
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
