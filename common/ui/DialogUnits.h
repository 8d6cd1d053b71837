// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

// Dialog units scale with the dialog's font: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its character height.
namespace ui {

struct DialogBaseUnits
{
    int cxChar; // average character width in pixels
    int cyChar; // character height in pixels
};

// a · b / c, rounded to the nearest whole number (halves away from zero); 0 when c is 0.
int MulDiv(int a, int b, int c);

// Each edge is mapped on its own, so neighbouring controls stay flush.
QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units);

// The average width is taken over the 52 Latin letters, the height is the font's ascent plus descent.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The font a template names, at the template's size: "MS Shell Dlg" and "MS Sans Serif" stand for the desktop's
// default UI family, other faces are taken by name. Controls draw with this font and dialog units come from it,
// so texts keep the room the template gives them whatever size the desktop's own font has.
QFont DialogFont(const char* pszFace, int nPointSize);

} // namespace ui
