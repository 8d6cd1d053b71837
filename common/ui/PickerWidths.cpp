// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/PickerWidths.h"

#include <QDateTimeEdit>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

int RightmostEdge(const QList<QWidget*>& controls)
{
    int right = 0;
    for (const QWidget* control : controls) {
        right = std::max(right, control->geometry().right());
    }
    return right;
}

// On the same line: the two share at least one pixel row.
bool OnSameLine(const QRect& first, const QRect& second)
{
    return first.top() <= second.bottom() && second.top() <= first.bottom();
}

} // namespace

int WidenPickersAlongTheirLines(QWidget* client)
{
    const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const int rightBefore = RightmostEdge(controls);
    // In the order of the template: a picker moved by one to its left is widened where it then stands.
    for (QWidget* control : controls) {
        auto* picker = qobject_cast<QDateTimeEdit*>(control);
        if (picker == nullptr) {
            continue;
        }
        const int extra = picker->minimumSizeHint().width() - picker->width();
        if (extra <= 0) {
            continue;
        }
        const QRect line = picker->geometry();
        for (QWidget* other : controls) {
            if (other != picker && other->x() > line.right() && OnSameLine(other->geometry(), line)) {
                other->move(other->x() + extra, other->y());
            }
        }
        picker->resize(picker->width() + extra, picker->height());
    }
    return std::max(0, RightmostEdge(controls) - rightBefore);
}

} // namespace ui
