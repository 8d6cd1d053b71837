// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ReadableColour.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Converts one sRGB channel (0 to 1) to linear light: a straight line below 0.04045, a 2.4 power
// above it; 0.5 gives ((0.5 + 0.055) / 1.055)^2.4 ≈ 0.214.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Keeps the text colour of one widget readable against its background whenever the palette changes.
class ReadableTextKeeper : public QObject
{
public:
    // As a child of the widget, the keeper is deleted with it.
    ReadableTextKeeper(QWidget* pWnd, const QColor& colour) : QObject(pWnd), m_colour(colour) {}

    void Apply(QWidget* pWnd)
    {
        // setPalette below raises a PaletteChange that comes back here through eventFilter; the
        // flag stops that second pass.
        if (m_bApplying) {
            return;
        }
        m_bApplying = true;
        QPalette palette = pWnd->palette();
        const QColor readable = ReadableOn(m_colour, palette.color(QPalette::Window));
        // The palette is set only when the colour differs, so an unchanged palette raises no
        // further change.
        if (palette.color(QPalette::WindowText) != readable) {
            palette.setColor(QPalette::WindowText, readable);
            pWnd->setPalette(palette);
        }
        m_bApplying = false;
    }

    void SetColour(const QColor& colour) { m_colour = colour; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // Only palette changes of the owning widget count; returning false lets the widget handle
        // the event as well.
        if (pEvent->type() == QEvent::PaletteChange && pWatched == parent()) {
            Apply(static_cast<QWidget*>(pWatched));
        }
        return false;
    }

private:
    QColor m_colour;
    bool m_bApplying = false;
};

} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    // Weighted sum of the linear channels, with green counting most: white gives 1, black 0.
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Ordered so the ratio is at least 1 whatever the argument order: white and black give (1 +
    // 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double minimum)
{
    if (ContrastRatio(colour, background) >= minimum) {
        return colour;
    }
    const QColor hsl = colour.toHsl();
    const int lightness = hsl.hslSaturation() >= 0 ? hsl.lightness() : 0;
    // Step away from the colour's own lightness, both ways at once, and take the first that is readable.
    for (int step = 1; step <= 255; ++step) {
        // At each distance, the lighter candidate is tried before the darker, so a tie goes
        // lighter; from lightness 100 the order is 101, 99, 102, 98, and values outside 0 to 255
        // are skipped.
        for (const int candidate : {lightness + step, lightness - step}) {
            if (candidate < 0 || candidate > 255) {
                continue;
            }
            const QColor shifted = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), candidate, colour.alpha());
            if (ContrastRatio(shifted, background) >= minimum) {
                return shifted.toRgb();
            }
        }
    }
    // Not reachable with this hue (a mid-grey background at a high minimum): the end with more contrast.
    const QColor white = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 255);
    const QColor black = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), 0);
    // On equal contrast, white wins.
    return (ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black).toRgb();
}

void SetReadableTextColour(QWidget* pWnd, const QColor& colour)
{
    if (pWnd == nullptr) {
        return;
    }
    ReadableTextKeeper* keeper = nullptr;
    // An existing keeper is reused, so repeated calls share one event filter and only its colour
    // changes.
    for (QObject* child : pWnd->children()) {
        if (auto* found = dynamic_cast<ReadableTextKeeper*>(child)) {
            keeper = found;
        }
    }
    if (keeper == nullptr) {
        keeper = new ReadableTextKeeper(pWnd, colour);
        pWnd->installEventFilter(keeper);
    } else {
        keeper->SetColour(colour);
    }
    // Applied at once, not only at the next palette change.
    keeper->Apply(pWnd);
}

} // namespace ui
