// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/DialogStyleFit.h"

#include "common/ui/DialogControls.h"
#include "common/ui/ResourceTables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {
namespace {

// How much a control of the template needs at least, in pixels, and what the template gives it.
struct ControlNeed
{
    QSize needed;
    QSize given;
};

// A button's text sits in the part of it that the style leaves for contents; the rest (frame, margin,
// indicator) does not grow with the units.
std::optional<ControlNeed> ButtonNeed(QAbstractButton* button)
{
    if (button->text().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    }
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QSize given = button->size();
    const QFontMetrics metrics(button->font());
    const QSize text(metrics.horizontalAdvance(button->text()), metrics.height());
    return ControlNeed{text + (given - room.size()), given};
}

std::optional<ControlNeed> NeedOf(const CtrlTemplate& control, QWidget* pProbe)
{
    switch (control.kind) {
    case CtrlKind::PushButton:
    case CtrlKind::DefPushButton:
    case CtrlKind::CheckBox:
    case CtrlKind::RadioButton:
        return ButtonNeed(static_cast<QAbstractButton*>(pProbe));
    case CtrlKind::Edit:
        if ((control.style & kMultiLine) != 0) {
            return std::nullopt;
        }
        // A field shorter than the style draws it cuts its text at the bottom.
        return ControlNeed{QSize(0, pProbe->minimumSizeHint().height()), pProbe->size()};
    case CtrlKind::DatePicker:
    case CtrlKind::TimePicker:
        // Their width comes from the dialog that holds them: it widens them along their line
        // (PickerWidths.h), so that one dialog's pickers do not widen every window.
        return ControlNeed{QSize(0, pProbe->minimumSizeHint().height()), pProbe->size()};
    case CtrlKind::DropDownList:
        // The closed box is as high as the style draws it; its width is the template's.
        return ControlNeed{QSize(0, pProbe->sizeHint().height()), pProbe->size()};
    default:
        return std::nullopt;
    }
}

// The stretch that gives needed its room where given is too small; one pixel more absorbs the rounding
// of the edges.
double StretchFor(int needed, int given)
{
    if (given <= 0 || needed <= given) {
        return 1.0;
    }
    return static_cast<double>(needed + 1) / given;
}

DialogScale MeasureScale(const QFont& font)
{
    QWidget probes;
    probes.setAttribute(Qt::WA_DontShowOnScreen);
    probes.setFont(font);
    const DialogBaseUnits units = BaseUnitsOf(font);
    DialogScale scale;
    for (const DialogTemplate* dialogTemplate : InstalledDialogTemplates()) {
        // A template in another font is measured with its own units.
        const QFont own = DialogFont(dialogTemplate->pszFont, dialogTemplate->nPointSize);
        if (own != font) {
            continue;
        }
        for (const CtrlTemplate& control : dialogTemplate->controls) {
            QWidget* probe = CreateControl(control, &probes);
            probe->setGeometry(MapDialogRect(QRect(control.x, control.y, control.cx, control.cy), units));
            if (const std::optional<ControlNeed> need = NeedOf(control, probe)) {
                scale.x = std::max(scale.x, StretchFor(need->needed.width(), need->given.width()));
            }
            delete probe;
        }
    }
    return scale;
}

int Scaled(int dialogUnits, int unit, int divisor, double stretch)
{
    return static_cast<int>(std::lround(static_cast<double>(dialogUnits) * unit * stretch / divisor));
}

} // namespace

int NeededHeight(const CtrlTemplate& control, QWidget* pControl)
{
    const std::optional<ControlNeed> need = NeedOf(control, pControl);
    return need ? need->needed.height() : 0;
}

QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units, const DialogScale& scale)
{
    if (scale == DialogScale{}) {
        return MapDialogRect(dialogUnits, units);
    }
    const int left = Scaled(dialogUnits.x(), units.cxChar, 4, scale.x);
    const int top = Scaled(dialogUnits.y(), units.cyChar, 8, scale.y);
    const int right = Scaled(dialogUnits.x() + dialogUnits.width(), units.cxChar, 4, scale.x);
    const int bottom = Scaled(dialogUnits.y() + dialogUnits.height(), units.cyChar, 8, scale.y);
    return QRect(left, top, right - left, bottom - top);
}

DialogScale StyleScale(const QFont& font)
{
    struct Measured
    {
        QString fontKey;
        const QStyle* style = nullptr;
        QString styleName;
        const void* templates = nullptr;
        std::size_t count = 0;
        DialogScale scale;
    };
    static std::optional<Measured> cache;
    const QStyle* style = QApplication::style();
    const std::span<const DialogTemplate* const> templates = InstalledDialogTemplates();
    if (!cache || cache->fontKey != font.key() || cache->style != style || cache->styleName != style->name() ||
        cache->templates != templates.data() || cache->count != templates.size()) {
        cache = Measured{font.key(), style, style->name(), templates.data(), templates.size(), MeasureScale(font)};
    }
    return cache->scale;
}

} // namespace ui
