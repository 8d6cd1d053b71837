// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// Coloured texts stay readable on any palette: their hue stays, their lightness moves just as far as the
// background asks for.
namespace ui {

// The contrast a text needs against its background to be read comfortably (WCAG, normal text).
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of a colour in sRGB, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// The colour of the same hue and saturation, with the lightness nearest to its own that reaches
// minimum against the background; the colour itself when it reaches it already.
QColor ReadableOn(const QColor& colour, const QColor& background, double minimum = kReadableContrast);

// Draws the widget's text in colour, made readable against the widget's background, again whenever the
// palette changes (a dark desktop theme, a changed style).
void SetReadableTextColour(QWidget* pWnd, const QColor& colour);

} // namespace ui
