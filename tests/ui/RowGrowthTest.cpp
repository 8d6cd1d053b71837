// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Only the rows that hold a control drawn taller than its box grow, and the dialog by no more than they do.
#include "common/ui/RowGrowth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::RowBox;
using ui::RowFit;

// Each case gives GrowRows its boxes, the rectangles expected back in the same order, and the
// total amount the dialog grows.
struct Case
{
    std::string name;
    std::vector<RowBox> boxes;
    std::vector<QRect> expected;
    int growth;
};

TEST(RowGrowth, ShortRowsGrowAndWhatLiesBelowMoves)
{
    // Second case: the field is 20 tall but drawn 36, so it grows by 16. The box at y 30 moves to
    // 46, and the frame spanning 0 to 60 ends at 76. Fourth case: the first row adds 16 and the
    // second adds 10 (30 minus 20), so the last box moves by 26, from 55 to 81. In the label case,
    // the grown field spans 5 to 41 with its middle at 23, so the 10-tall label starts at 18.
    const Case cases[] = {
        {"every control fits its box: nothing moves",
         {{QRect(10, 5, 60, 20), 18}, {QRect(10, 30, 60, 20), 0}, {QRect(0, 0, 100, 60), 0}},
         {QRect(10, 5, 60, 20), QRect(10, 30, 60, 20), QRect(0, 0, 100, 60)},
         0},
        {"a short field grows, the row below moves, a frame around both grows",
         {{QRect(10, 5, 60, 20), 36}, {QRect(10, 30, 60, 20), 0}, {QRect(0, 0, 100, 60), 0}},
         {QRect(10, 5, 60, 36), QRect(10, 46, 60, 20), QRect(0, 0, 100, 76)},
         16},
        {"two short fields sharing a row grow together, not one after the other",
         {{QRect(10, 5, 60, 20), 36}, {QRect(80, 5, 60, 20), 30}, {QRect(10, 30, 60, 20), 0}},
         {QRect(10, 5, 60, 36), QRect(80, 5, 60, 36), QRect(10, 46, 60, 20)},
         16},
        {"two short rows, one above the other: both growths add up",
         {{QRect(10, 5, 60, 20), 36}, {QRect(10, 30, 60, 20), 30}, {QRect(10, 55, 60, 20), 0}},
         {QRect(10, 5, 60, 36), QRect(10, 46, 60, 30), QRect(10, 81, 60, 20)},
         26},
        {"a label beside a grown field moves to its middle, a control flush below it moves with the row",
         {{QRect(80, 5, 60, 20), 36, RowFit::Stretch},
          {QRect(10, 10, 60, 10), 0, RowFit::Centre},
          {QRect(10, 25, 60, 10), 0, RowFit::Centre}},
         {QRect(80, 5, 60, 36), QRect(10, 18, 60, 10), QRect(10, 41, 60, 10)},
         16},
        {"a closed list keeps the height it needs; the row of its box grows",
         {{QRect(10, 5, 60, 20), 36, RowFit::Exact}, {QRect(80, 5, 40, 20), 0}, {QRect(10, 30, 60, 20), 0}},
         {QRect(10, 5, 60, 36), QRect(80, 5, 40, 36), QRect(10, 46, 60, 20)},
         16},
    };
    // Growth is checked alongside the rectangles because a frame may grow while the dialog grows
    // only by the rows.
    for (const Case& c : cases) {
        const ui::RowLayout layout = ui::GrowRows(c.boxes);
        EXPECT_EQ(layout.rects, c.expected) << c.name;
        EXPECT_EQ(layout.growth, c.growth) << c.name;
    }
}

} // namespace
