// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <limits>

namespace ui {
namespace {

bool IsField(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) == nullptr && qobject_cast<const QAbstractButton*>(widget) == nullptr &&
           qobject_cast<const QGroupBox*>(widget) == nullptr;
}

// Whether both are pickers of a date or a time on one line: a date with its time shares its label.
bool IsMomentPair(const QWidget* between, const QWidget* field)
{
    const int middle = between->geometry().center().y();
    return qobject_cast<const QDateTimeEdit*>(between) != nullptr &&
           qobject_cast<const QDateTimeEdit*>(field) != nullptr && middle >= field->geometry().top() &&
           middle <= field->geometry().bottom();
}

// How far the label lies from the field, or max when it is neither left of it on its line with nothing in
// between nor above it.
int Distance(const QRect& label, const QWidget* fieldWidget, const QList<QWidget*>& controls)
{
    const QRect field = fieldWidget->geometry();
    const int centre = label.center().y();
    if (label.right() < field.left() && centre >= field.top() && centre <= field.bottom()) {
        const QRect between(QPoint(label.right() + 1, field.top()), QPoint(field.left() - 1, field.bottom()));
        for (const QWidget* control : controls) {
            // A frame drawn around label and field alike stands around them, not between them; a date and its
            // time after one label both belong to it.
            const bool frame = qobject_cast<const QGroupBox*>(control) != nullptr;
            if (!frame && !IsMomentPair(control, fieldWidget) && control->geometry().intersects(between)) {
                return std::numeric_limits<int>::max();
            }
        }
        return field.left() - label.right();
    }
    const bool overlapsHorizontally = label.left() <= field.right() && label.right() >= field.left();
    if (label.bottom() < field.top() && overlapsHorizontally) {
        // A label above counts after every label on the line.
        return 100000 + field.top() - label.bottom();
    }
    return std::numeric_limits<int>::max();
}

} // namespace

void NameFieldsByLabels(QWidget* client)
{
    if (client == nullptr) {
        return;
    }
    QList<QLabel*> labels;
    QList<QWidget*> fields;
    QList<QWidget*> controls; // everything but labels: what may stand between a label and its field
    for (QObject* child : client->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty()) {
            labels.append(label);
        } else if (qobject_cast<QLabel*>(widget) == nullptr) {
            controls.append(widget);
            if (IsField(widget)) {
                fields.append(widget);
            }
        }
    }
    for (QWidget* field : fields) {
        if (!field->accessibleName().isEmpty()) {
            continue;
        }
        const QLabel* nearest = nullptr;
        int best = std::numeric_limits<int>::max();
        for (const QLabel* label : labels) {
            const int distance = Distance(label->geometry(), field, controls);
            if (distance < best) {
                best = distance;
                nearest = label;
            }
        }
        if (nearest != nullptr) {
            field->setAccessibleName(nearest->text().simplified());
        }
    }
}

} // namespace ui
