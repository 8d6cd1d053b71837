// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remaining time of a batch: from the finished rows' speed and the running rows' progress, known only
// once a file has finished.
#include "main/engine/run/RemainingTime.h"
#include "main/engine/run/RowOutcome.h"
#include "main/input/InputRows.h"
#include "tests/engine/run/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

class RemainingTimeTest : public ::testing::Test
{
protected:
    void SetUp() override { enginetest::InstallMainStrings(); }
};

TEST_F(RemainingTimeTest, KnownOnceAFileHasFinishedFromDoneAndRunningShares)
{
    // Four files of 1000 KB, two slots.
    RemainingTime estimate;
    estimate.Start({{0, 1000}, {1, 1000}, {2, 1000}, {3, 1000}}, 10000);
    estimate.SetProgress(0, 80);
    estimate.SetProgress(1, 40);
    EXPECT_EQ(estimate.RemainingMs(70000), -1);
    EXPECT_EQ(estimate.PercentDone(), 30);

    // After 60 s: row 0 done, row 1 at 50 %: 1500 of 4000 KB, so 2500 KB take 100 s more.
    estimate.SetFinished(0);
    estimate.SetProgress(1, 50);
    EXPECT_EQ(estimate.RemainingMs(70000), 100000);
    EXPECT_EQ(estimate.PercentDone(), 37);
    // A late percentage of a finished row changes nothing.
    estimate.SetProgress(0, 10);
    EXPECT_EQ(estimate.RemainingMs(70000), 100000);

    for (const int row : {1, 2, 3}) {
        estimate.SetFinished(row);
    }
    EXPECT_EQ(estimate.RemainingMs(90000), 0);
}

TEST_F(RemainingTimeTest, TextsRoundUpToWholeMinutes)
{
    struct Case
    {
        std::int64_t ms;
        const char* text;
    };
    const Case cases[] = {
        {-1, ""},
        {0, "noch weniger als 1 min"},
        {59999, "noch weniger als 1 min"},
        {60000, "noch ca. 1 min"},
        {100000, "noch ca. 2 min"},
        {180000, "noch ca. 3 min"},
        {3600000, "noch ca. 1 Std. 0 min"},
        {3600000 + 5 * 60000 - 1, "noch ca. 1 Std. 5 min"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemainingTimeText(c.ms), QString::fromUtf8(c.text)) << c.ms;
    }
    EXPECT_EQ(ProgressWithRemaining(QString(), 37, 100000), QStringLiteral(" 37%   noch ca. 2 min"));
    EXPECT_EQ(ProgressWithRemaining(QStringLiteral(" 25%, Restzeit (Min:Sek) 3:00"), 37, 180000),
              QStringLiteral(" 25%, Restzeit (Min:Sek) 3:00   noch ca. 3 min"));
    EXPECT_EQ(ProgressWithRemaining(QStringLiteral("x"), 37, -1), QStringLiteral("x"));
}

TEST_F(RemainingTimeTest, OutcomesAndTheFailedRows)
{
    InputRows rows;
    for (const char* status :
         {"Fertig", "Fehler", "Fehler (Fehlercode = 2)", "Abbruch", "In Arbeit", " 50 %", "", "Fehlerhaft"}) {
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csStatus = QString::fromUtf8(status);
        rows.Append(std::move(row));
    }
    EXPECT_EQ(FailedRows(rows), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OutcomeOf(QStringLiteral("Fertig")), RowOutcome::Done);
    EXPECT_EQ(OutcomeOf(QStringLiteral(" 50 %")), RowOutcome::None);
}

} // namespace
