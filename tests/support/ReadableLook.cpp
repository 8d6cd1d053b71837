// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ReadableLook.h"

#include "common/ui/ReadableColour.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace testlook {

// Sets only these ten roles on a default-constructed QPalette: light text (238, 238, 236) on greys
// between 35 and 60, a dark background that the coloured texts under test must stay readable on.
QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::Button, QColor(60, 60, 60));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(53, 132, 228));
    return palette;
}

// Reads both colours from the widget's own palette, as it would draw them, not from intended; a
// failing ASSERT only leaves this helper, and the caller's test goes on.
void ExpectReadableIn(const QWidget* text, const QColor& intended, const char* where)
{
    ASSERT_NE(text, nullptr) << where;
    const QColor drawn = text->palette().color(QPalette::WindowText);
    const QColor background = text->palette().color(QPalette::Window);
    EXPECT_GE(ui::ContrastRatio(drawn, background), ui::kReadableContrast)
        << where << ": " << qPrintable(drawn.name()) << " on " << qPrintable(background.name());
    // Hues go round the circle: red sits at both ends.
    const int apart = std::abs(drawn.hslHue() - intended.hslHue());
    // Allows two degrees either way: drawn at hue 359 and intended at 1 give apart 358, and 360 -
    // 358 = 2 passes.
    EXPECT_LE(std::min(apart, 360 - apart), 2) << where << ": " << qPrintable(drawn.name());
}

} // namespace testlook
