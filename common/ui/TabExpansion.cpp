// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/TabExpansion.h"

namespace ui {

namespace {
// The tab stops lie at every multiple of this width, counted in characters of the expanded text.
constexpr qsizetype kTabWidth = 8;
}

QString ExpandTabs(QStringView text)
{
    // Text without a tab is returned as a plain copy and skips the loop.
    if (!text.contains(u'\t')) {
        return text.toString();
    }
    QString expanded;
    expanded.reserve(text.size() + kTabWidth);
    for (const QChar c : text) {
        if (c == u'\t') {
            // The column comes from the expanded text built so far: after "ab" a tab adds 6 blanks
            // to reach column 8, and a tab at column 8 adds a full 8.
            expanded.append(QString(kTabWidth - expanded.size() % kTabWidth, u' '));
        } else {
            expanded.append(c);
        }
    }
    return expanded;
}

} // namespace ui
