// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFontMetrics;
class QPoint;
class QWidget;

// Tooltips of controls: the string whose number is the control's id holds the tooltip after its first line
// break; each carriage return in it starts a new line. Tooltips are at most 500 pixels wide.
namespace ui {

inline constexpr int kMaxToolTipWidth = 500;

// The tooltip lines of control nId, empty when its string has no tooltip part or there is no string.
QString ToolTipTextOf(int nId);

// Breaks each line at blanks so that no line is wider than maxWidth; a single word wider than that stays
// whole on its own line.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth);

// Shows text as the tooltip of control at globalPos, broken to the tooltip width; empty text hides it.
void ShowControlToolTip(const QPoint& globalPos, const QString& text, QWidget* control);

} // namespace ui
