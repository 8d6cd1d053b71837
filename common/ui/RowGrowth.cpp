// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/RowGrowth.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

namespace ui {
namespace {

// The first pixel row below a box.
int EndOf(const QRect& box)
{
    return box.y() + box.height();
}

int Shortfall(const RowBox& box)
{
    return std::max(0, box.needed - box.box.height());
}

// Where space goes in: at each position, how many pixel rows; whatever starts at or below it moves down.
class Cuts
{
public:
    // The space put in at positions in (from, to].
    int Within(int from, int to) const
    {
        int sum = 0;
        for (auto it = m_cuts.upper_bound(from); it != m_cuts.end() && it->first <= to; ++it) {
            sum += it->second;
        }
        return sum;
    }
    // How far a pixel row at y moves: the space put in at or above it.
    int ShiftAt(int y) const { return Within(std::numeric_limits<int>::min(), y); }
    void Add(int at, int extra) { m_cuts[at] += extra; }
    int Total() const
    {
        return std::accumulate(m_cuts.begin(), m_cuts.end(), 0,
                               [](int sum, const auto& cut) { return sum + cut.second; });
    }

private:
    std::map<int, int> m_cuts;
};

} // namespace

RowLayout GrowRows(std::span<const RowBox> boxes)
{
    // Rows in order from the top: a row that gets room from the rows it shares with others (their space lies
    // between its top and its bottom) takes only what they still leave it short of.
    std::vector<std::size_t> shortRows;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (Shortfall(boxes[i]) > 0) {
            shortRows.push_back(i);
        }
    }
    std::stable_sort(shortRows.begin(), shortRows.end(),
                     [&](std::size_t a, std::size_t b) { return EndOf(boxes[a].box) < EndOf(boxes[b].box); });
    Cuts cuts;
    for (const std::size_t i : shortRows) {
        const QRect& box = boxes[i].box;
        const int missing = Shortfall(boxes[i]) - cuts.Within(box.y(), EndOf(box));
        if (missing > 0) {
            cuts.Add(EndOf(box), missing);
        }
    }

    RowLayout layout;
    layout.growth = cuts.Total();
    layout.rects.reserve(boxes.size());
    for (const RowBox& row : boxes) {
        const QRect& box = row.box;
        const int top = box.y() + cuts.ShiftAt(box.y());
        int height = box.height() + cuts.Within(box.y(), EndOf(box));
        int offset = 0;
        if (row.fit == RowFit::Exact) {
            height = row.needed > 0 ? row.needed : box.height();
        } else if (row.fit == RowFit::Centre) {
            // What a row beside it puts in at its bottom belongs to that row.
            height = box.height() + cuts.Within(box.y(), EndOf(box) - 1);
            // The tallest-growing short control whose row holds this label and stands beside it.
            int grown = 0;
            for (const std::size_t i : shortRows) {
                const QRect& other = boxes[i].box;
                const bool inRow = other.y() <= box.y() && EndOf(box) <= EndOf(other);
                const bool beside = other.right() < box.left() || box.right() < other.left();
                if (inRow && beside) {
                    grown = std::max(grown, cuts.Within(other.y(), EndOf(other)));
                }
            }
            offset = grown / 2;
        }
        layout.rects.emplace_back(box.x(), top + offset, box.width(), height);
    }
    return layout;
}

} // namespace ui
