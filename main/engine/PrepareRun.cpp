/*
 * Readies a batch: it refuses while a run is going, recomposes every output path, resets the
 * counters and clears each row's status. In rename mode it runs the renames at once. Otherwise it
 * checks for input rows and the converter file, builds the arguments and fills the start
 * parameters.
 */
#include "engine/PrepareRun.h"

#include "app/AppSettings.h"
#include "engine/ArgumentBuilder.h"
#include "engine/CInputRows.h"
#include "engine/ConversionHost.h"
#include "engine/OutputNames.h"
#include "engine/RenameBatch.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "profiles/PanelValues.h"

#include <QFileInfo>

namespace {

constexpr int kNoInputFiles = 216;
constexpr int kNoConverter = 217;

} // namespace

bool PrepareRun(CConversionHost& host, CInputRows& rows, const PanelValues& panel, START_PARAM* prepared)
{
    HostState& state = host.State();
    // A running batch is left alone: no path, counter or status changes.
    if (state.nRunning.load() != 0) {
        return false;
    }

    // Every row from 0 is recomposed, and the host hears of each new path.
    UpdateOutputNames(rows, 0, state.nCorrectionSeconds.load(), state.bRenameMode.load() != 0, panel,
                      [&host, &rows](int row) { host.OutputPathChanged(rows, row); });

    state.nStop = 0;
    state.nFinished = 0;
    state.nErrors = 0;
    state.nAborted = 0;
    state.bSound = ReadSetting(settings::kWithSound);

    for (int row = 0; row < rows.Count(); ++row) {
        host.SetRowStatus(&rows, row, QString());
    }

    if (state.bRenameMode.load() != 0) {
        RunRenameBatch(host, rows);
        // The renames are already done, so the caller has nothing to start.
        return false;
    }

    const QString converterPath = ReadSetting(settings::kConverterPath);
    // Counters and statuses are reset even when the batch is refused here.
    if (rows.Count() == 0) {
        platform::ShowMessageBox(platform::LoadString(kNoInputFiles));
        return false;
    }
    if (!QFileInfo(converterPath).isFile()) {
        platform::ShowMessageBox(platform::LoadString(kNoConverter));
        return false;
    }
    const BatchArguments arguments = BuildArguments(panel, ReadSetting(settings::kThreads));
    if (!arguments.bAccepted) {
        // A refused build returns false with no message of its own here.
        return false;
    }
    // The parameters are written only on this path, so prepared must point to valid storage when
    // the run is accepted.
    prepared->csArguments = arguments.csArguments;
    prepared->csConverterPath = converterPath;
    prepared->bBildserie = arguments.bBildserie;
    prepared->crTransparent = arguments.crTransparent;
    prepared->dFramerate = arguments.dFramerate;
    return true;
}
