// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/CThreadParamArray.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/THREAD_PARAM.h"
#include "main/input/InputRows.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// A host that only records which rows it was asked to refresh.
class RecordingHost : public ConversionHost
{
public:
    // Returns no sink, because these tests never ask the host for an output window.
    std::shared_ptr<IOutputSink> CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>&, bool) override
    {
        return nullptr;
    }
    void EnableStartButtons(bool) override {}
    void SetStatusBarText(const QString&) override {}
    SlotRect NormalWindowRect() const override { return {}; }
    void PlayEndSound(int) override {}
    QList<int> refreshed;

protected:
    // Appends each row index in call order and keeps duplicates, so a test can check which
    // refreshes happened and how often.
    void RowStatusChanged(InputRows&, int row) override { refreshed.append(row); }
};

std::unique_ptr<EINGABE_DATEN> MakeRow(const QString& path)
{
    auto row = std::make_unique<EINGABE_DATEN>();
    row->csInputPath = path;
    row->nSizeKB = 1;
    return row;
}

TEST(RunRecords, ProgressTextIsRightAlignedOrNotAvailable)
{
    // Numbers are padded to three characters before " %": 7 becomes "  7 %" and 100 fills the
    // width. A negative value gives "N/A".
    EXPECT_EQ(FormatProgressText(7), QStringLiteral("  7 %"));
    EXPECT_EQ(FormatProgressText(0), QStringLiteral("  0 %"));
    EXPECT_EQ(FormatProgressText(100), QStringLiteral("100 %"));
    EXPECT_EQ(FormatProgressText(-1), QStringLiteral("N/A"));
}

TEST(RunRecords, HostWritesStatusIntoTheRowAndRefreshesIt)
{
    RecordingHost host;
    InputRows rows;
    rows.Append(MakeRow(QStringLiteral("/in/a.mts")));
    rows.Append(MakeRow(QStringLiteral("/in/b.mts")));

    host.SetRowStatus(&rows, 1, QStringLiteral("In Arbeit"));
    host.ShowProgress(&rows, 0, 7);
    host.ShowProgress(&rows, 1, -1);
    EXPECT_EQ(rows.Row(0).csStatus, QStringLiteral("  7 %"));
    EXPECT_EQ(rows.Row(1).csStatus, QStringLiteral("N/A"));
    // One refresh per call, in call order: the status on row 1, then progress on row 0, then
    // progress on row 1.
    EXPECT_EQ(host.refreshed, (QList<int>{1, 0, 1}));
}

TEST(RunRecords, ARunWithoutListTouchesNoRow)
{
    RecordingHost host;
    InputRows rows;
    rows.Append(MakeRow(QStringLiteral("/in/a.mts")));
    // A null list, or a row outside 0..count-1 (here 5 and -1 with one row), writes nothing and
    // refreshes nothing.
    host.SetRowStatus(nullptr, 0, QStringLiteral("Fertig"));
    host.ShowProgress(nullptr, 0, 50);
    host.SetRowStatus(&rows, 5, QStringLiteral("Fertig"));
    host.SetRowStatus(&rows, -1, QStringLiteral("Fertig"));
    EXPECT_TRUE(rows.Row(0).csStatus.isEmpty());
    EXPECT_TRUE(host.refreshed.isEmpty());
}

TEST(RunRecords, SizeInKBRoundsUp)
{
    // Rounds up to whole KB: 1 byte gives 1, 1024 gives 1, 1025 gives 2, and 0 stays 0.
    EXPECT_EQ(SizeInKB(0), 0);
    EXPECT_EQ(SizeInKB(1), 1);
    EXPECT_EQ(SizeInKB(1024), 1);
    EXPECT_EQ(SizeInKB(1025), 2);
    // 2^50 bytes is 2^40 KB, which is beyond int, so the result is held at 0x7FFFFFFF.
    EXPECT_EQ(SizeInKB(std::uint64_t{1} << 50), 0x7FFFFFFF);
}

TEST(RunRecords, SlotsStartIdleAndOutliveTheirArrayOnlyForWhoHoldsThem)
{
    CThreadParamArray slots;
    // Only a weak link is kept here, so the array's own references decide how long the slot lives.
    std::weak_ptr<THREAD_PARAM> windowLink = slots.Add();
    slots.Add();
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_EQ(slots.At(0).bIdle.load(), 1);
    EXPECT_EQ(slots.At(0).nRow, -1);
    EXPECT_TRUE(slots.At(0).rcSlot.IsEmpty());
    // Once the array drops its slots and nothing else holds them, the weak link expires.
    slots.RemoveAll();
    EXPECT_TRUE(windowLink.expired()) << "a window of a finished batch must find its slot gone";
}

} // namespace
