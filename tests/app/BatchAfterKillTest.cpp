// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A local batch that was killed is not forgotten: nothing under a final name, and the next start continues it.
#include "tests/app/KilledBatch.h"

namespace {

TEST(BatchAfterKillTest, TheRestartShowsTheRowsAndFortsetzenConvertsExactlyTheUnfinishedOnes)
{
    apptest::KillAndContinue(QString());
}

} // namespace
