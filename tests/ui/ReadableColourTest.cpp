// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Coloured texts keep their hue and reach a readable contrast on light and dark backgrounds.
#include "common/ui/ReadableColour.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadableColour, ContrastFollowsTheLuminanceFormula)
{
    EXPECT_NEAR(ui::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // A well-known pair: #767676 on white is just above 4.5.
    EXPECT_NEAR(ui::ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(ReadableColour, OnlyTheLightnessMovesAndOnlyAsFarAsNeeded)
{
    struct Case
    {
        QColor colour;
        QColor background;
        bool unchanged;
    };
    const Case cases[] = {
        {QColor(10, 10, 250), QColor(239, 239, 239), true}, // blue on a light window: already readable
        {QColor(10, 10, 250), QColor(53, 53, 53), false},   // blue on a dark window: lighter
        {QColor(10, 10, 250), Qt::black, false},
        {QColor(200, 0, 0), QColor(53, 53, 53), false}, // red on a dark window
        {QColor(150, 150, 255), Qt::white, false},      // pale blue on white: darker
    };
    for (const Case& c : cases) {
        const QColor readable = ui::ReadableOn(c.colour, c.background);
        EXPECT_GE(ui::ContrastRatio(readable, c.background), ui::kReadableContrast) << qPrintable(c.colour.name());
        EXPECT_NEAR(readable.hslHue(), c.colour.hslHue(), 2) << qPrintable(readable.name());
        EXPECT_EQ(readable == c.colour, c.unchanged) << qPrintable(readable.name());
        // One step less would not be readable: the colour moved no further than needed.
        if (!c.unchanged) {
            const QColor hsl = readable.toHsl();
            const int back = hsl.lightness() + (hsl.lightness() > c.colour.toHsl().lightness() ? -2 : 2);
            const QColor closer = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), back);
            EXPECT_LT(ui::ContrastRatio(closer, c.background), ui::kReadableContrast) << qPrintable(readable.name());
        }
    }
}

} // namespace
