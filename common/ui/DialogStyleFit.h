#pragma once

#include "common/ui/DialogUnits.h"

#include <QFont>
#include <QRect>

// Dialog units come from the font; a style whose buttons, boxes and fields need more room than the
// template gives them stretches the units, so that every dialog grows as a whole and no control overlaps
// its neighbour or cuts its text.
namespace ui {

struct DialogScale
{
    double x = 1.0;
    double y = 1.0;

    bool operator==(const DialogScale&) const = default;
};

// As MapDialogRect, with the units stretched by scale; each edge is mapped on its own.
QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units, const DialogScale& scale);

// The stretch the application's style needs for dialogs in font: the least that lets every button, check
// box and radio button of every installed template show its text whole and every field be as tall as the
// style draws it. 1 in a direction where the font alone gives room enough. Measured once per font, style
// and set of templates.
DialogScale StyleScale(const QFont& font);

} // namespace ui
