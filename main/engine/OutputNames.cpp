/*
 * Derives the output profile (extension, video and audio switches, picture size) from the panel,
 * and recomposes the output path of each row from a start row on, using the naming settings and
 * the date correction; a callback hears of each composed row.
 */
#include "engine/OutputNames.h"

#include "engine/CInputRows.h"
#include "naming/NamingSettings.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

// Control ids under which the panel's texts and check boxes are looked up.
constexpr int kIdExtension = 1023;
constexpr int kIdWidth = 2026;
constexpr int kIdHeight = 2027;
constexpr int kIdVideo = 2028;
constexpr int kIdAudio = 2029;

bool CheckedOrMissing(const PanelValues& panel, int id)
{
    // A check box the panel lacks counts as checked.
    return panel.checks.value(id, true);
}

} // namespace

ProfileOutput ProfileOutputFromPanel(const PanelValues& panel)
{
    ProfileOutput output;
    output.csExtension = panel.texts.value(kIdExtension);
    output.bVideo = CheckedOrMissing(panel, kIdVideo);
    output.bAudio = CheckedOrMissing(panel, kIdAudio);
    // Without video the size text stays empty.
    if (output.bVideo) {
        output.csSizeText = PictureSizeText(platform::ReadLeadingInt(panel.texts.value(kIdWidth)),
                                            platform::ReadLeadingInt(panel.texts.value(kIdHeight)));
    }
    return output;
}

void UpdateOutputNames(CInputRows& rows, int firstRow, int correctionSeconds, bool renameMode, const PanelValues& panel,
                       const std::function<void(int row)>& rowComposed)
{
    const NamingSettings naming = ReadNamingSettings();
    const ProfileOutput profile = ProfileOutputFromPanel(panel);
    // A negative start row begins at 0; rows before the start row keep their paths.
    for (int row = std::max(firstRow, 0); row < rows.Count(); ++row) {
        EINGABE_DATEN& record = rows.Row(row);
        record.csOutputPath =
            ComposeOutputPath(naming, profile, renameMode, record.csInputPath, record.dtModified, correctionSeconds);
        // The callback is optional; an empty one is skipped.
        if (rowComposed) {
            rowComposed(row);
        }
    }
}
