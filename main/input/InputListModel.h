// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/input/EINGABE_DATEN.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

class InputRows;

// The input list's rows as a table for a view: one row per record of the rows it is given, five columns
// (status, input path, size "%d KB", modification date, output path). The rows stay the owner of the
// records; every change to them goes through this model, so that views follow.
class InputListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit InputListModel(InputRows& rows, QObject* parent = nullptr);

    // The column titles, one column per title; removes all rows.
    void DefineColumns(const QStringList& titles);
    const QStringList& ColumnTitles() const { return m_titles; }

    // Appends the records in order; returns the index of the first new row (the row count when there are
    // none).
    int AppendRows(std::vector<std::unique_ptr<EINGABE_DATEN>> records);
    // Removes all rows and deletes their records.
    void Clear();
    // Removes the given rows (any order, duplicates ignored) and deletes their records.
    void RemoveRows(std::vector<int> rows);
    // Orders the rows by CompareRows with the column and direction (+1 or -1); rows that compare equal keep
    // their order. Selected rows stay selected.
    void Sort(int column, int direction);
    // A record's texts changed: views show the new ones.
    void RowsChanged(int firstRow, int lastRow, int column);

    // The text a cell shows.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The alignment of a column's texts and title: the size is right-aligned, the rest left-aligned.
    static Qt::Alignment ColumnAlignment(int column);

private:
    InputRows& m_rows;
    QStringList m_titles;
};
