// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Gives each field of a dialog's client area that has no text of its own (edits, lists, other controls
// that are not buttons or labels) the text of its label as accessible name: the nearest label on the
// field's line to its left with no other control in between (but the date picker before a time picker),
// else the nearest label above it. Line breaks in a label become blanks. Fields with an accessible name
// already keep it.
void NameFieldsByLabels(QWidget* client);

} // namespace ui
