// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace ui {

// Replaces each tab by blanks up to the next multiple of 8 characters: a tab at position p (counted from
// 0 in the expanded text) becomes 8 - p mod 8 blanks.
QString ExpandTabs(QStringView text);

} // namespace ui
