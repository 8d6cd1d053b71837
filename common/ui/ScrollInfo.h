// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The state of one scroll bar as the platform keeps it, and what each way of scrolling does to it, so that
// views drawing their own content scroll alike and can be tested without a window.
namespace ui {

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };

// A range from Min to Max, of which a page is visible at a time; the position runs from Min to Limit, the
// last position at which a whole page still fits.
class ScrollInfo
{
public:
    // The page is cut to the range; the position is kept and moved into the new range.
    void SetRange(int nMin, int nMax, int nPage);
    // Kept within Min and Limit.
    void SetPos(int nPos);

    int Min() const { return m_nMin; }
    int Max() const { return m_nMax; }
    int Page() const { return m_nPage; }
    int Pos() const { return m_nPos; }
    int Limit() const;
    // False when the whole range fits into a page: the bar is then shown disabled.
    bool CanScroll() const { return Limit() > m_nMin; }

    // The position after scrolling by code from the current position; nTrackPos is where the thumb was
    // dragged to (ThumbPosition, ThumbTrack).
    int PositionFor(ScrollCode code, int nTrackPos = 0) const;
    // The position after one step of the mouse wheel, whatever distance the wheel reports: toward the user
    // (a distance of 0 or less) one unit on, away one unit back.
    int PositionForWheel(int nDistance) const;

private:
    int Clamp(int nPos) const;

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    int m_nPos = 0;
};

// The scroll code of a key that scrolls a view (Page Up, Page Down, End, Home, Up, Down).
std::optional<ScrollCode> ScrollCodeForKey(int qtKey);

} // namespace ui
