// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTableView>

class InputListModel;

// The input list's view: a report of the model's rows, whole rows selected, grid lines, the columns
// reorderable by dragging their titles, and column widths that grow with the texts and never shrink by
// themselves. A click on a column title is reported as ColumnClicked with the column's own index,
// wherever the user has dragged it to. Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab move the focus to the
// next or previous control, never from cell to cell, so that a keyboard user can leave the list.
class CNeuListCtrl : public QTableView
{
    Q_OBJECT

public:
    explicit CNeuListCtrl(QWidget* parent = nullptr);

    void SetListModel(InputListModel* pModel);
    InputListModel* ListModel() const { return m_pModel; }

    // Removes all columns and rows, then one left-aligned column per title, as wide as its title plus 12
    // pixels.
    void DefineColumns(const QStringList& titles);
    // Widens every column whose width is less than a text of the rows firstRow to lastRow plus 12 pixels to
    // exactly that (the widest of them); columns never narrow.
    void WidenColumns(int firstRow, int lastRow);
    // The same for one column.
    void WidenColumn(int column, int firstRow, int lastRow);
    // The width a text needs in a column: its own width plus 12 pixels.
    int TextColumnWidth(const QString& text) const;

Q_SIGNALS:
    void ColumnClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    InputListModel* m_pModel = nullptr;
};
