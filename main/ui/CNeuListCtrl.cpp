// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CNeuListCtrl.h"

#include "main/input/InputListModel.h"
#include "main/ui/ListHeaderView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace {

// What a column adds to its text's width, as the list control measures it.
constexpr int kColumnPadding = 12;

} // namespace

CNeuListCtrl::CNeuListCtrl(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab moves between the controls of the window, as in every other control.
    setTabKeyNavigation(false);

    // One line per row, all rows equally high, so that long lists scroll and paint quickly.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 4);

    auto* columns = new ListHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(columns);
    columns->setSectionsMovable(true);
    columns->setSectionsClickable(true);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(columns, &QHeaderView::sectionClicked, this, &CNeuListCtrl::ColumnClicked);
}

void CNeuListCtrl::SetListModel(InputListModel* pModel)
{
    m_pModel = pModel;
    setModel(pModel);
}

void CNeuListCtrl::DefineColumns(const QStringList& titles)
{
    if (m_pModel == nullptr) {
        return;
    }
    m_pModel->DefineColumns(titles);
    for (int column = 0; column < titles.size(); ++column) {
        setColumnWidth(column, TextColumnWidth(titles[column]));
    }
}

void CNeuListCtrl::WidenColumns(int firstRow, int lastRow)
{
    if (m_pModel == nullptr) {
        return;
    }
    for (int column = 0; column < m_pModel->columnCount(); ++column) {
        WidenColumn(column, firstRow, lastRow);
    }
}

void CNeuListCtrl::WidenColumn(int column, int firstRow, int lastRow)
{
    if (m_pModel == nullptr || firstRow > lastRow) {
        return;
    }
    // The widest text decides; the same text is measured once.
    int widest = 0;
    QString previous;
    for (int row = firstRow; row <= lastRow; ++row) {
        const QString text = m_pModel->CellText(row, column);
        if (text.isEmpty() || (row > firstRow && text.size() == previous.size() && text == previous)) {
            continue;
        }
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
        previous = text;
    }
    if (widest > 0 && columnWidth(column) < widest + kColumnPadding) {
        setColumnWidth(column, widest + kColumnPadding);
    }
}

void CNeuListCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    // With Ctrl the window's own focus handling passes the key on; the table would move its current cell.
    const int key = pEvent->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (pEvent->modifiers() & Qt::ControlModifier) != 0) {
        const bool backwards = key == Qt::Key_Backtab || (pEvent->modifiers() & Qt::ShiftModifier) != 0;
        focusNextPrevChild(!backwards);
        pEvent->accept();
        return;
    }
    QTableView::keyPressEvent(pEvent);
}

int CNeuListCtrl::TextColumnWidth(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + kColumnPadding;
}
