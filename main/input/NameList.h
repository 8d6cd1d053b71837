// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Names for a message, one a line: at most maxNames of them, then "... und %d weitere" (string 227) for the
// rest, so that a message about thousands of files still fits on the screen.
QString NameListText(const QStringList& names, int maxNames = 20);
