// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ResourceTables.h"
#include "resources/MainIds.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>

#include <algorithm>

namespace {

// The program icon, drawn from its own pictures: every size the build renders, none made up.
TEST(ResourceIconTest, OffersEveryPictureSize)
{
    const QIcon icon = ui::LoadIcon(IDR_MAINFRAME);
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(sizes, expected);
    EXPECT_TRUE(ui::LoadIcon(4711).isNull());
}

TEST(ResourceIconTest, PixmapsComeFromTheNearestPictureAndAreNeverEnlarged)
{
    const QIcon icon = ui::LoadIcon(IDR_MAINFRAME);
    struct Case
    {
        QSize asked;
        QSize expected;
    };
    const Case cases[] = {
        {{16, 16}, {16, 16}},    // a picture of that size
        {{20, 20}, {20, 20}},    // the 22 picture, scaled down
        {{40, 30}, {30, 30}},    // square, within what was asked
        {{300, 300}, {256, 256}} // the largest picture, not enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.asked.width()).arg(c.asked.height()).toStdString());
        EXPECT_EQ(icon.actualSize(c.asked), c.expected);
        const QPixmap pixmap = icon.pixmap(c.asked);
        EXPECT_EQ(pixmap.size(), c.expected);
        // The drawing itself, not an empty picture: its middle is opaque.
        const QImage image = pixmap.toImage();
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
    }
    // A disabled control's icon is the same picture, greyed by the style.
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    EXPECT_EQ(disabled.size(), QSize(32, 32));
    EXPECT_NE(disabled, normal);
}

// A batch opens a window per conversion: a picture decoded lately is taken again, each target size its own.
TEST(ResourceIconTest, APictureAskedForAgainIsTheSameAndEverySizeKeepsItsOwn)
{
    const QIcon first = ui::LoadIcon(IDR_MAINFRAME);
    const QIcon second = ui::LoadIcon(IDR_MAINFRAME);
    const QImage decoded = first.pixmap(QSize(22, 22)).toImage();
    EXPECT_EQ(second.pixmap(QSize(22, 22)).toImage(), decoded);
    const QImage scaled = second.pixmap(QSize(20, 20)).toImage();
    EXPECT_EQ(scaled.size(), QSize(20, 20)) << "the same picture at another size is a picture of its own";
    EXPECT_EQ(first.pixmap(QSize(22, 22)).toImage(), decoded);
    EXPECT_EQ(first.pixmap(QSize(20, 20)).toImage(), scaled);
}

TEST(ResourceIconTest, PaintsCentredInTheRectangle)
{
    const QIcon icon = ui::LoadIcon(IDR_MAINFRAME);
    QImage canvas(64, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        icon.paint(&painter, canvas.rect());
    }
    // A 32 square in the middle: the side strips stay empty, the centre is drawn.
    EXPECT_EQ(qAlpha(canvas.pixel(5, 16)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(58, 16)), 0);
    EXPECT_GT(qAlpha(canvas.pixel(32, 16)), 0);
}

} // namespace
