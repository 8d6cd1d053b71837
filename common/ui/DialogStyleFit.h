// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/DialogUnits.h"

#include "common/ui/DialogTemplate.h"

#include <QFont>
#include <QRect>

class QWidget;

// Dialog units come from the font; a style whose buttons and boxes need more width than the template gives
// them stretches the horizontal units, so that no text is cut. Heights are left to the rows (RowGrowth.h):
// only a row whose control is drawn taller than its box grows.
namespace ui {

struct DialogScale
{
    double x = 1.0;
    double y = 1.0;

    bool operator==(const DialogScale&) const = default;
};

// As MapDialogRect, with the units stretched by scale; each edge is mapped on its own.
QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units, const DialogScale& scale);

// The stretch the application's style needs for dialogs in font: the least that lets every button, check
// box and radio button of every installed template show its text whole. x is 1 where the font alone gives
// room enough; y is always 1. Measured once per font, style and set of templates.
DialogScale StyleScale(const QFont& font);

// The height the style draws control (made from control's template) with where a short box would cut its
// text or frame: buttons, check boxes, radio buttons, one-line fields, pickers and closed drop-down lists.
// 0 for the other kinds.
int NeededHeight(const CtrlTemplate& control, QWidget* pControl);

} // namespace ui
