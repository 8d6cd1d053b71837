// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ScrollInfo.h"

#include <Qt>

#include <algorithm>

namespace ui {

void ScrollInfo::SetRange(int nMin, int nMax, int nPage)
{
    m_nMin = nMin;
    m_nMax = nMax;
    // Counts the units from Min to Max inclusive, or 0 when Max lies below Min; with Min 0 and Max
    // 99 that is 100, so a page of 150 is cut to 100 and a negative page to 0.
    const int range = nMax >= nMin ? nMax - nMin + 1 : 0;
    m_nPage = std::clamp(nPage, 0, range);
    // The old position is clamped again because the new range and page can move Limit below it or
    // Min above it.
    m_nPos = Clamp(m_nPos);
}

void ScrollInfo::SetPos(int nPos)
{
    m_nPos = Clamp(nPos);
}

// Limit is the position that shows the last page whole, never below Min: with Min 0, Max 99 and
// Page 10 it is 99 - 9 = 90; with Page 0 it is 99.
int ScrollInfo::Limit() const
{
    // An empty page still lets the last unit be reached.
    return std::max(m_nMin, m_nMax - std::max(m_nPage - 1, 0));
}

int ScrollInfo::Clamp(int nPos) const
{
    // Because Limit never returns less than Min, the lower bound passed to std::clamp is never
    // above the upper one.
    return std::clamp(nPos, m_nMin, Limit());
}

int ScrollInfo::PositionFor(ScrollCode code, int nTrackPos) const
{
    const int p = m_nPos;
    switch (code) {
    case ScrollCode::LineUp:
        return p > m_nMin ? p - 1 : p;
    case ScrollCode::LineDown:
        return p < Limit() ? p + 1 : p;
    case ScrollCode::PageUp:
        // A page step stops at the end instead of overshooting: at position 3 with Page 10 and Min
        // 0, PageUp gives 0.
        return p > m_nMin ? std::max(p - m_nPage, m_nMin) : p;
    case ScrollCode::PageDown:
        // With position 85, Page 10 and Limit 90, PageDown gives 90, not 95.
        return p < Limit() ? std::min(p + m_nPage, Limit()) : p;
    case ScrollCode::Top:
        return m_nMin;
    case ScrollCode::Bottom:
        return Limit();
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        // The dragged thumb position is clamped like any other, so a drag past either end stops at
        // Min or Limit.
        return Clamp(nTrackPos);
    case ScrollCode::EndScroll:
        // EndScroll only ends a drag or a run of steps, so it leaves the position unchanged.
        break;
    }
    return p;
}

int ScrollInfo::PositionForWheel(int nDistance) const
{
    // One unit per wheel step whatever the distance, clamped, so the position stays at an end when
    // the wheel keeps turning.
    return Clamp(nDistance <= 0 ? m_nPos + 1 : m_nPos - 1);
}

std::optional<ScrollCode> ScrollCodeForKey(int qtKey)
{
    // Every other key gives no code, so the caller can let the key go on to its own handling.
    switch (qtKey) {
    case Qt::Key_PageUp:
        return ScrollCode::PageUp;
    case Qt::Key_PageDown:
        return ScrollCode::PageDown;
    case Qt::Key_End:
        return ScrollCode::Bottom;
    case Qt::Key_Home:
        return ScrollCode::Top;
    case Qt::Key_Up:
        return ScrollCode::LineUp;
    case Qt::Key_Down:
        return ScrollCode::LineDown;
    default:
        return std::nullopt;
    }
}

} // namespace ui
