// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/LineWidthGauge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Lines as a converter prints them, and the ones that must be measured: wide letters, narrow letters,
// characters beyond ASCII, a line after a wider one and a line wider than all before.
std::vector<QString> Lines()
{
    // Every returned value is the maximum so far, so the short lines late in the list have to
    // leave it where the long ones put it.
    return {
        QStringLiteral("frame=  100 fps=250 q=2.0 size=    25kB time=00:00:04"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral("[mpeg4 @ 0x55d0c3a1] frame     12: qp=2 bits=    345"),
        QStringLiteral("Größe: 12 MiB — überschrieben"),
        QStringLiteral("  Stream #0:0: Video: h264 (High), yuv420p(tv, bt709), 1920x1080 [SAR 1:1 DAR 16:9], 25 fps"),
        QString(),
        QStringLiteral("x"),
        QStringLiteral(
            "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"),
        QStringLiteral("ﾃｽﾄ 日本語の行"),
    };
}

TEST(LineWidthGaugeTest, WidestIsTheWidestMeasuredLineInEveryFont)
{
    // Plain, fixed-width, bold and 5 points larger: in each font the gauge's result has to match
    // QFontMetrics exactly.
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPointSize(large.pointSize() + 5);
    const std::vector<QFont> fonts = {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont), bold,
                                      large};
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        ui::LineWidthGauge gauge(font);
        // A running maximum of horizontalAdvance, which Add has to return for each line in turn.
        int widest = 0;
        for (const QString& line : Lines()) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
            EXPECT_EQ(gauge.Add(line), widest) << qPrintable(font.family()) << ": " << qPrintable(line);
        }
        // After Reset the earlier maximum is gone, and a lone x is the widest line.
        gauge.Reset();
        EXPECT_EQ(gauge.Add(QStringLiteral("x")), metrics.horizontalAdvance(QStringLiteral("x")));
    }
}

TEST(LineWidthGaugeTest, LinesThatCannotBeWiderAreNotMeasured)
{
    ui::LineWidthGauge gauge(QApplication::font());
    // A line of 200 M sets a width that the following ASCII lines cannot reach.
    gauge.Add(QString(200, u'M'));
    const long measured = gauge.MeasuredCount();
    for (int i = 0; i < 1000; ++i) {
        // Padding the number to 6 places keeps all 1000 lines the same length. None of them is
        // measured, so MeasuredCount stays unchanged.
        gauge.Add(QStringLiteral("[mpeg4 @ 0x55d0c3a1] frame %1: qp=2 bits=    345").arg(i, 6));
    }
    EXPECT_EQ(gauge.MeasuredCount(), measured);
    // A single non-ASCII character, though narrow, is measured anyway.
    gauge.Add(QStringLiteral("ü"));
    EXPECT_EQ(gauge.MeasuredCount(), measured + 1) << "a line beyond ASCII is measured";
}

} // namespace
