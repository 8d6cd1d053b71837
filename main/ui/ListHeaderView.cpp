// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/ListHeaderView.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionHeader>

ListHeaderView::ListHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

QSize ListHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (highlightSections() || model() == nullptr) {
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    }
    // A size the model gives wins, as in the standard header.
    const QVariant hint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (hint.isValid() && hint.canConvert<QSize>()) {
        return hint.toSize();
    }
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    option.section = logicalIndex;
    const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    option.fontMetrics = font.isValid() && font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : fontMetrics();
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant decoration = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    option.icon = decoration.value<QIcon>();
    if (option.icon.isNull()) {
        option.icon = decoration.value<QPixmap>();
    }
    if (isSortIndicatorShown()) {
        option.sortIndicator = QStyleOptionHeader::SortDown;
    }
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
