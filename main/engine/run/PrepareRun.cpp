// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/PrepareRun.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/engine/command/ArgumentBuilder.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/OutputCollisionCheck.h"
#include "main/engine/run/OutputNames.h"
#include "main/engine/run/RenameBatch.h"
#include "main/input/InputRows.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "resources/MainStringIds.h"

#include <QFileInfo>

bool PrepareRun(ConversionHost& host, InputRows& rows, const PanelValues& panel, START_PARAM* prepared)
{
    HostState& state = host.State();
    // The rename batch sets nRunning too, so a press during either kind of batch is refused here.
    if (state.nRunning.load() != 0) {
        return false;
    }

    // Every row is recomputed from row 0, not only the batch's rows, and each new path is shown
    // through the host at once.
    UpdateOutputNames(rows, 0, state.nCorrectionSeconds.load(), state.bRenameMode.load() != 0, panel,
                      [&host, &rows](int row) { host.OutputPathChanged(rows, row); });

    // Rows outside the batch (a retry of the failed ones) keep what their last batch said.
    const std::vector<int> batchRows = BatchRows(*prepared, rows);
    // The reset comes before every check, so a batch that a later check stops has still had its
    // statuses and counters cleared.
    host.ResetForBatch(rows, batchRows);
    state.bSound = ReadSetting(settings::kWithSound);

    // The rename batch runs to its end here; false tells the caller to start no converter run, and
    // the converter and codec checks do not apply.
    if (state.bRenameMode.load() != 0) {
        RunRenameBatch(host, rows);
        return false;
    }

    const QString converterPath = ReadSetting(settings::kConverterPath);
    // This check follows the rename branch, so an empty list in rename mode shows no message.
    if (rows.Count() == 0) {
        platform::ShowMessageBox(platform::LoadString(IDS_NO_INPUT_FILES));
        return false;
    }
    if (!QFileInfo(converterPath).isFile()) {
        platform::ShowMessageBox(platform::LoadString(IDS_NO_CONVERTER));
        return false;
    }
    BatchArguments arguments = BuildArguments(panel, ReadSetting(settings::kThreads));
    if (!arguments.bAccepted) {
        return false;
    }
    // Last, because numbering may rename outputs of the batch; a failure before it leaves the
    // composed names as they are.
    if (!CheckOutputCollisions(host, rows, batchRows)) {
        return false;
    }
    // *prepared is filled only on success, and the converter path is set after the builder's
    // command is moved in.
    prepared->command = std::move(arguments.command);
    prepared->command.csConverterPath = converterPath;
    return true;
}
