#include "main/engine/run/OutputNames.h"

#include "common/platform/Numbers.h"
#include "main/input/InputRows.h"
#include "main/naming/NamingSettings.h"
#include "resources/MainIds.h"

#include <algorithm>

namespace {

bool CheckedOrMissing(const PanelValues& panel, int id)
{
    return panel.checks.value(id, true);
}

} // namespace

ProfileOutput ProfileOutputFromPanel(const PanelValues& panel)
{
    ProfileOutput output;
    output.csExtension = panel.texts.value(IDC_EXTENSION);
    output.bVideo = CheckedOrMissing(panel, IDC_VIDEO);
    output.bAudio = CheckedOrMissing(panel, IDC_AUDIO);
    if (output.bVideo) {
        output.csSizeText = PictureSizeText(platform::ReadLeadingInt(panel.texts.value(IDC_WIDTH)),
                                            platform::ReadLeadingInt(panel.texts.value(IDC_HEIGHT)));
    }
    return output;
}

void UpdateOutputNames(InputRows& rows, int firstRow, int correctionSeconds, bool renameMode, const PanelValues& panel,
                       const std::function<void(int row)>& rowComposed)
{
    const NamingSettings naming = ReadNamingSettings();
    const ProfileOutput profile = ProfileOutputFromPanel(panel);
    for (int row = std::max(firstRow, 0); row < rows.Count(); ++row) {
        EINGABE_DATEN& record = rows.Row(row);
        record.csOutputPath =
            ComposeOutputPath(naming, profile, renameMode, record.csInputPath, record.dtModified, correctionSeconds);
        if (rowComposed) {
            rowComposed(row);
        }
    }
}
