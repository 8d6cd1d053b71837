// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

// The column titles of a list: sized with the list's own font. The standard header measures every title in
// bold, for sections highlighted when selected; a list that never highlights them would load a second font
// for nothing and keep it for its whole life.
class ListHeaderView : public QHeaderView
{
public:
    explicit ListHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
