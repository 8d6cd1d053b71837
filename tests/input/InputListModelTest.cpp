// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the input list: the record of a new file, the texts of its columns, and the order by column.
#include "main/input/InputListModel.h"
#include "main/input/CompareRows.h"
#include "main/input/InputRows.h"
#include "main/input/MakeInputRow.h"
#include "main/naming/DateTime.h"

#include <QPersistentModelIndex>

#include <gtest/gtest.h>

namespace {

// Five column titles, passed to DefineColumns; the header test reads "Größe" back through
// headerData.
const QStringList kTitles{QStringLiteral("Status"), QStringLiteral("Eingabedatei"), QStringLiteral("Größe"),
                          QStringLiteral("Änderungsdatum"), QStringLiteral("Ausgabedatei")};

// Builds a record by setting each field directly rather than through MakeInputRow, so a comparison
// case controls status, path, size, date and output on its own.
std::unique_ptr<EINGABE_DATEN> Row(const char* status, const char* path, int sizeKB, DateTime modified,
                                   const char* output = "")
{
    auto row = std::make_unique<EINGABE_DATEN>();
    row->csStatus = QString::fromUtf8(status);
    row->csInputPath = QString::fromUtf8(path);
    row->nSizeKB = sizeKB;
    row->dtModified = modified;
    row->csOutputPath = QString::fromUtf8(output);
    return row;
}

// Collects one column's cell texts for every row in the model's current order, so a sort's result
// can be checked as a list.
QStringList Column(const InputListModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.CellText(row, column));
    }
    return texts;
}

TEST(InputListModelTest, ANewFileBecomesARecordWithItsSizeAndLocalDate)
{
    InputRows rows;
    InputListModel model(rows);
    model.DefineColumns(kTitles);
    // 2021-03-05 13:07:09 UTC is 14:07:09 in Berlin (the tests' time zone).
    const std::int64_t moment = 1614949629;
    std::vector<std::unique_ptr<EINGABE_DATEN>> records;
    // Sizes are shown in whole KB, rounded up: 0 bytes gives 0 KB, 1 and 1024 bytes give 1 KB, and
    // 1025 bytes gives 2 KB.
    for (const std::uint64_t bytes : {0ull, 1ull, 1024ull, 1025ull}) {
        records.push_back(MakeInputRow(CRecurseData{QStringLiteral("/tmp/a.mp4"), moment, bytes}));
    }
    EXPECT_EQ(model.AppendRows(std::move(records)), 0);

    EXPECT_EQ(Column(model, kColSize), (QStringList{"0 KB", "1 KB", "1 KB", "2 KB"}));
    EXPECT_EQ(model.CellText(0, kColModified), QStringLiteral("05.03.2021 14:07:09"));
    // A record made from a found file starts with an empty status and no output path.
    EXPECT_TRUE(rows.Row(0).csStatus.isEmpty());
    EXPECT_TRUE(rows.Row(0).csOutputPath.isEmpty());
    EXPECT_EQ(model.headerData(kColSize, Qt::Horizontal).toString(), QStringLiteral("Größe"));
    // The size column is right-aligned and the path column left-aligned, each centred vertically.
    EXPECT_EQ(model.data(model.index(0, kColSize), Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.data(model.index(0, kColInputPath), Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
}

TEST(InputListModelTest, CompareRowsByColumn)
{
    const DateTime early = FromFields(2020, 1, 1, 10, 0, 0);
    const DateTime late = FromFields(2020, 1, 1, 10, 0, 1);
    struct Case
    {
        std::unique_ptr<EINGABE_DATEN> a;
        std::unique_ptr<EINGABE_DATEN> b;
        int column;
        int expected;
    };
    // Each case gives the expected result for an ascending comparison; the loop below also checks
    // the descending one.
    Case cases[] = {
        // A-Z equal a-z; every other character by its code ("_" before "a", "Ä" after "z").
        {Row("fertig", "/x/A.mp4", 1, early), Row("Fertig", "/x/a.mp4", 1, early), kColStatus, 0},
        {Row("", "/x/a.mp4", 1, early), Row("", "/x/B.mp4", 1, early), kColInputPath, -1},
        {Row("", "/x/_.mp4", 1, early), Row("", "/x/a.mp4", 1, early), kColInputPath, -1},
        {Row("", "/x/Ä.mp4", 1, early), Row("", "/x/z.mp4", 1, early), kColInputPath, 1},
        {Row("", "/x/ab", 1, early), Row("", "/x/a", 1, early), kColInputPath, 1},
        {Row("", "", 9, early), Row("", "", 10, early), kColSize, -1},
        {Row("", "", 3, late), Row("", "", 3, early), kColModified, 1},
        {Row("", "", 3, DateTime::Invalid()), Row("", "", 3, early), kColModified, 0},
        {Row("", "", 3, early, "/o/b"), Row("", "", 3, early, "/o/A"), kColOutputPath, 1},
    };
    for (const Case& test : cases) {
        // Direction 1 is ascending and -1 descending; a descending comparison must give exactly
        // the negated result, so equal rows stay at 0.
        EXPECT_EQ(CompareRows(*test.a, *test.b, test.column, 1), test.expected) << test.column;
        EXPECT_EQ(CompareRows(*test.a, *test.b, test.column, -1), -test.expected) << test.column;
    }
}

TEST(InputListModelTest, SortKeepsEqualRowsInOrderAndSelectionsFollowTheirRows)
{
    InputRows rows;
    InputListModel model(rows);
    model.DefineColumns(kTitles);
    std::vector<std::unique_ptr<EINGABE_DATEN>> records;
    records.push_back(Row("", "/b", 5, FromFields(2020, 1, 3, 0, 0, 0)));
    records.push_back(Row("", "/a", 1, FromFields(2020, 1, 1, 0, 0, 0)));
    records.push_back(Row("", "/c", 5, FromFields(2020, 1, 2, 0, 0, 0)));
    model.AppendRows(std::move(records));
    // The persistent index follows the "/b" row through every sort, the way a selection would.
    const QPersistentModelIndex selected = model.index(0, kColInputPath); // "/b"

    // Sizes are 5, 1 and 5: ascending puts "/a" first, and "/b" and "/c" tie, so they keep their
    // insertion order.
    model.Sort(kColSize, 1);
    EXPECT_EQ(Column(model, kColInputPath), (QStringList{"/a", "/b", "/c"}));
    EXPECT_EQ(selected.row(), 1);
    // Descending still keeps the tied "/b" before "/c", showing that the sort is stable rather
    // than a reversal of the ascending order.
    model.Sort(kColSize, -1);
    EXPECT_EQ(Column(model, kColInputPath), (QStringList{"/b", "/c", "/a"}));
    // The dates January 3, 1 and 2 give the order "/a", "/c", "/b", which moves the tracked row to
    // index 2.
    model.Sort(kColModified, 1);
    EXPECT_EQ(Column(model, kColInputPath), (QStringList{"/a", "/c", "/b"}));
    EXPECT_EQ(selected.row(), 2);
    EXPECT_EQ(model.CellText(selected.row(), kColInputPath), QStringLiteral("/b"));

    // Clearing the model also empties the InputRows it was built on.
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(rows.Count(), 0);
}

} // namespace
