// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RenameBatch.h"

#include "common/platform/FileOps.h"
#include "common/platform/StringTable.h"
#include "main/engine/run/BatchTexts.h"
#include "main/engine/run/ConversionHost.h"
#include "main/input/InputRows.h"
#include "main/naming/DateCorrection.h"
#include "main/naming/OutputFileTime.h"
#include "main/settings/AppSettings.h"
#include "resources/MainStringIds.h"

void RunRenameBatch(ConversionHost& host, InputRows& rows)
{
    HostState& state = host.State();
    // nRunning stays set for the whole loop, so PrepareRun refuses another start, and the start
    // buttons are off meanwhile.
    state.nRunning = 1;
    host.EnableStartButtons(false);
    const bool changeDate = ReadSetting(settings::kChangeFileDate) != 0;
    const int correction = state.nCorrectionSeconds.load();

    // The loop walks every row of the list; nothing here selects a subset.
    for (int row = 0; row < rows.Count(); ++row) {
        const EINGABE_DATEN& input = rows.Row(row);
        // MoveFileNoReplace returns 0 on success; the date is set only after a successful move, on
        // the output path, since the input name is gone then.
        bool done = platform::MoveFileNoReplace(input.csInputPath, input.csOutputPath) == 0;
        if (done && changeDate) {
            done = SetOutputFileTime(input.csOutputPath, CorrectedDate(input.dtModified, correction));
        }
        // Each row adds to exactly one counter, finished or errors, which the end sound and the
        // statistic read.
        if (done) {
            state.nFinished.fetch_add(1);
        } else {
            state.nErrors.fetch_add(1);
        }
        host.SetRowStatus(&rows, row, platform::LoadString(done ? IDS_STATUS_FINISHED : IDS_STATUS_FAILED));
    }

    // The status bar is cleared and nRunning reset before the buttons come back, so a start is
    // possible again at once.
    host.SetStatusBarText(QString());
    state.nRunning = 0;
    host.EnableStartButtons(true);
    if (state.bSound.load() != 0) {
        // The end sound is chosen by the error count of this batch.
        host.PlayEndSound(EndSoundId(state.nErrors.load()));
    }
    ShowStatistic(state);
}
