#include "main/engine/run/PrepareRun.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/engine/command/ArgumentBuilder.h"
#include "main/engine/run/ConversionHost.h"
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
    if (state.nRunning.load() != 0) {
        return false;
    }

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
        return false;
    }

    const QString converterPath = ReadSetting(settings::kConverterPath);
    if (rows.Count() == 0) {
        platform::ShowMessageBox(platform::LoadString(IDS_NO_INPUT_FILES));
        return false;
    }
    if (!QFileInfo(converterPath).isFile()) {
        platform::ShowMessageBox(platform::LoadString(IDS_NO_CONVERTER));
        return false;
    }
    const BatchArguments arguments = BuildArguments(panel, ReadSetting(settings::kThreads));
    if (!arguments.bAccepted) {
        return false;
    }
    prepared->csArguments = arguments.csArguments;
    prepared->csConverterPath = converterPath;
    prepared->bBildserie = arguments.bBildserie;
    prepared->crTransparent = arguments.crTransparent;
    prepared->dFramerate = arguments.dFramerate;
    return true;
}
