// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/RenderNode.h"

#include <algorithm>

bool IsRenderNodeName(QStringView name)
{
    constexpr QStringView kPrefix = u"renderD";
    // The name must be longer than the prefix, so "renderD" alone is rejected and at least one
    // digit is needed.
    if (name.size() <= kPrefix.size() || !name.startsWith(kPrefix)) {
        return false;
    }
    const QStringView number = name.mid(kPrefix.size());
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsRenderNodePath(QStringView path)
{
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    // Because lastSlash must be greater than 0, a node directly under "/" is rejected, as are
    // relative paths and any path holding white space.
    return path.startsWith(u'/') && lastSlash > 0 &&
           std::none_of(path.begin(), path.end(), [](QChar c) { return c.isSpace(); }) &&
           IsRenderNodeName(path.mid(lastSlash + 1));
}
