// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <array>

namespace ui {

// Keeps the width of the widest of many lines in one font without shaping every line. Lines of printable
// ASCII have a cheap bound: the sum of their characters' own advances, with room for kerning and rounding.
// A line whose bound is no wider than the widest so far cannot change it and is not measured at all; in a
// font whose printable ASCII characters are all equally wide the width is the character count times that
// width. Every other line is measured.
class LineWidthGauge
{
public:
    explicit LineWidthGauge(const QFont& font);

    // Takes one line into account; returns the widest width so far.
    int Add(const QString& line);
    int Widest() const { return m_nWidest; }
    void Reset() { m_nWidest = 0; }
    // How many lines were shaped to be measured (for the benchmarks and tests).
    long MeasuredCount() const { return m_nMeasured; }

private:
    QFontMetrics m_metrics;
    std::array<double, 0x7f> m_aAdvance{}; // each printable ASCII character's own advance
    double m_dWidestChar = 0;              // the widest printable ASCII character
    bool m_bEvenAscii = false;             // every printable ASCII character is as wide as any other
    int m_nWidest = 0;
    long m_nMeasured = 0;
};

} // namespace ui
