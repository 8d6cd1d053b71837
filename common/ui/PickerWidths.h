// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// A date or time picker draws its arrows beside its text; in a box narrower than the style draws it the text
// is cut. Every such picker among client's controls takes the width the style asks for, and what stands to
// its right on its line moves along by as much. Returns how far the rightmost control now reaches beyond the
// rightmost one before (0 when nothing had to widen), the width the dialog has to grow by.
int WidenPickersAlongTheirLines(QWidget* client);

} // namespace ui
