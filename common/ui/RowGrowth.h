// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <span>
#include <vector>

// A template's rows give each control a box; a style whose fields, boxes or buttons are drawn taller than
// that box needs more room. Only the rows that hold such a control grow: the control takes the height it
// needs, and everything from that row's bottom down moves by as much, so that the dialog grows by the sum of
// those rows' growths and not as a whole.
namespace ui {

enum class RowFit {
    Stretch, // grows with every row it spans (fields, buttons, frames, lists)
    Exact,   // keeps the height it needs wherever it stands (closed drop-down lists, pictures)
    Centre,  // a label beside a taller control: keeps its height and moves to the middle of that control's row
};

struct RowBox
{
    QRect box;      // where the template puts the control
    int needed = 0; // the height its style draws it with; 0 where the box is what it needs
    RowFit fit = RowFit::Stretch;
};

struct RowLayout
{
    std::vector<QRect> rects; // one for each box, in their order
    int growth = 0;           // how much taller the dialog becomes
};

RowLayout GrowRows(std::span<const RowBox> boxes);

} // namespace ui
