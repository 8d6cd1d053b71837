// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/input/InputListModel.h"

#include "common/platform/Numbers.h"
#include "main/input/CompareRows.h"
#include "main/input/InputRows.h"
#include "main/naming/DateTimeFormat.h"

#include <QHash>

#include <algorithm>
#include <functional>

InputListModel::InputListModel(InputRows& rows, QObject* parent) : QAbstractTableModel(parent), m_rows(rows) {}

void InputListModel::DefineColumns(const QStringList& titles)
{
    // A reset rather than a column insert, because the column count changes and all rows are
    // dropped as well, so views rebuild both headers and rows.
    beginResetModel();
    m_titles = titles;
    m_rows.Clear();
    endResetModel();
}

int InputListModel::AppendRows(std::vector<std::unique_ptr<EINGABE_DATEN>> records)
{
    const int first = m_rows.Count();
    // With no records there is no beginInsertRows call, since the range first..first-1 would be
    // empty and is not a valid insert for Qt.
    if (records.empty()) {
        return first;
    }
    // The new rows follow the existing ones: with 5 rows and 3 records, the announced range is
    // rows 5 to 7.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(records.size()) - 1);
    for (auto& record : records) {
        m_rows.Append(std::move(record));
    }
    endInsertRows();
    return first;
}

void InputListModel::Clear()
{
    beginResetModel();
    m_rows.Clear();
    endResetModel();
}

void InputListModel::RemoveRows(std::vector<int> rows)
{
    // From the last to the first, so that the indexes still to come stay valid.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // std::unique only removes adjacent duplicates, which the sort provides: {2, 5, 2} becomes {5,
    // 2, 2} and then {5, 2}, so row 2 is not removed twice, which would delete the record that
    // moved up into it.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        // Indexes outside the list are skipped one by one, and the rest are still removed.
        if (m_rows.IsValidRow(row)) {
            beginRemoveRows(QModelIndex(), row, row);
            // Each row gets its own begin/end pair, so views shift the rows below it before the
            // next, lower index is removed.
            m_rows.Remove(row);
            endRemoveRows();
        }
    }
}

void InputListModel::Sort(int column, int direction)
{
    // Persistent indexes, such as a selection, must be read before the reorder and remapped before
    // layoutChanged.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<const EINGABE_DATEN*> recordsBefore;
    recordsBefore.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) {
        // The records themselves stay at their addresses, because InputRows only reorders its
        // unique_ptrs; the address therefore finds each record's new row after sorting.
        recordsBefore.push_back(&m_rows.Row(index.row()));
    }

    m_rows.Sort([column, direction](const EINGABE_DATEN& a, const EINGABE_DATEN& b) {
        // CompareRows already multiplies by the direction, so one less-than serves both
        // directions, and the stable sort keeps equal rows in order.
        return CompareRows(a, b, column, direction) < 0;
    });

    // Without persistent indexes there is nothing to remap, and the address table is not built.
    if (!before.isEmpty()) {
        QHash<const EINGABE_DATEN*, int> rowOf;
        rowOf.reserve(m_rows.Count());
        for (int row = 0; row < m_rows.Count(); ++row) {
            rowOf.insert(&m_rows.Row(row), row);
        }
        QModelIndexList after;
        after.reserve(before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            // Each address is found, because sorting neither adds nor removes records; the column
            // of each index stays the same.
            after.append(index(rowOf.value(recordsBefore[static_cast<std::size_t>(i)]), before[i].column()));
        }
        changePersistentIndexList(before, after);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void InputListModel::RowsChanged(int firstRow, int lastRow, int column)
{
    // Nothing is signalled when either end lies outside the list.
    if (!m_rows.IsValidRow(firstRow) || !m_rows.IsValidRow(lastRow)) {
        return;
    }
    Q_EMIT dataChanged(index(firstRow, column), index(lastRow, column), {Qt::DisplayRole});
}

QString InputListModel::CellText(int row, int column) const
{
    if (!m_rows.IsValidRow(row)) {
        return {};
    }
    const EINGABE_DATEN& record = m_rows.Row(row);
    switch (column) {
    case kColStatus:
        return record.csStatus;
    case kColInputPath:
        return record.csInputPath;
    case kColSize:
        // The size column shows the KB count from the record with " KB" after it.
        return platform::FormatInt(record.nSizeKB) + QStringLiteral(" KB");
    case kColModified:
        return FormatListDate(record.dtModified);
    case kColOutputPath:
        return record.csOutputPath;
    default:
        return {};
    }
}

int InputListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : m_rows.Count();
}

int InputListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant InputListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // The alignment flags go into the QVariant as an int.
        return static_cast<int>(ColumnAlignment(index.column()));
    default:
        return {};
    }
}

QVariant InputListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have titles; a section beyond the defined titles gives no data.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return m_titles[section];
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColumnAlignment(section));
    default:
        return {};
    }
}

Qt::Alignment InputListModel::ColumnAlignment(int column)
{
    // Every column is centred vertically; only the horizontal alignment depends on the column.
    return (column == kColSize ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
