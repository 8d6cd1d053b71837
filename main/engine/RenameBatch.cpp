/*
 * Runs a rename batch on the calling thread. Each row's input file is moved to its output path
 * without replacing, and optionally dated with the corrected modification time. It is counted as
 * finished or failed, and its status text is set. Afterwards the status bar is cleared, the start
 * buttons are enabled again, an end sound plays if wanted and the statistic is shown.
 */
#include "engine/RenameBatch.h"

#include "app/AppSettings.h"
#include "engine/BatchTexts.h"
#include "engine/CInputRows.h"
#include "engine/ConversionHost.h"
#include "engine/FileMove.h"
#include "naming/DateCorrection.h"
#include "naming/OutputFileTime.h"
#include "platform/StringTable.h"

namespace {

constexpr int kStatusFinished = 207;
constexpr int kStatusFailed = 209;

} // namespace

void RunRenameBatch(CConversionHost& host, CInputRows& rows)
{
    HostState& state = host.State();
    state.nRunning = 1;
    host.EnableStartButtons(false);
    const bool changeDate = ReadSetting(settings::kChangeFileDate) != 0;
    const int correction = state.nCorrectionSeconds.load();

    for (int row = 0; row < rows.Count(); ++row) {
        const EINGABE_DATEN& input = rows.Row(row);
        // A failed move skips the date change; a failed date change counts the row as failed
        // although its file was already moved.
        bool done = MoveFileNoReplace(input.csInputPath, input.csOutputPath) == 0;
        if (done && changeDate) {
            done = SetOutputFileTime(input.csOutputPath, CorrectedDate(input.dtModified, correction));
        }
        if (done) {
            state.nFinished.fetch_add(1);
        } else {
            state.nErrors.fetch_add(1);
        }
        host.SetRowStatus(&rows, row, platform::LoadString(done ? kStatusFinished : kStatusFailed));
    }

    host.SetStatusBarText(QString());
    state.nRunning = 0;
    host.EnableStartButtons(true);
    if (state.bSound.load() != 0) {
        host.PlayEndSound(EndSoundId(state.nErrors.load()));
    }
    ShowStatistic(state);
}
