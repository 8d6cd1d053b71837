// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// What the tests of coloured texts share: a dark desktop palette, and the check that a text drawn in a colour
// keeps that colour's hue and is readable against its own background.
namespace testlook {

// A dark desktop palette: light text on dark grey.
QPalette DarkPalette();

// The text's colour has the hue of intended and a contrast of at least 4.5 : 1 against its background.
void ExpectReadableIn(const QWidget* text, const QColor& intended, const char* where);

} // namespace testlook
