// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputNames.h"

#include "common/platform/Numbers.h"
#include "main/input/InputRows.h"
#include "main/naming/NamingSettings.h"

#include <algorithm>

ProfileOutput ProfileOutputFromPanel(const PanelValues& panel)
{
    ProfileOutput output;
    // A missing extension is passed on as an empty string.
    output.csExtension = panel.csExt.value_or(QString());
    // A panel without the boxes "Video" and "Audio" writes both.
    output.bVideo = panel.bVideo.value_or(true);
    output.bAudio = panel.bAudio.value_or(true);
    if (output.bVideo) {
        // The size text is composed only for video output; audio-only output keeps the default
        // size text of ProfileOutput.
        output.csSizeText = PictureSizeText(platform::ReadLeadingInt(panel.csBreite.value_or(QString())),
                                            platform::ReadLeadingInt(panel.csHoehe.value_or(QString())));
    }
    return output;
}

void UpdateOutputNames(InputRows& rows, int firstRow, int correctionSeconds, bool renameMode, const PanelValues& panel,
                       const std::function<void(int row)>& rowComposed)
{
    // Settings and panel are read once before the loop, so every row of one call is composed from
    // the same values.
    const NamingSettings naming = ReadNamingSettings();
    const ProfileOutput profile = ProfileOutputFromPanel(panel);
    // A negative firstRow is treated as 0, so every row is recomputed; a firstRow past the last
    // row changes nothing.
    for (int row = std::max(firstRow, 0); row < rows.Count(); ++row) {
        EINGABE_DATEN& record = rows.Row(row);
        record.csOutputPath =
            ComposeOutputPath(naming, profile, renameMode, record.csInputPath, record.dtModified, correctionSeconds);
        // Called after the path is stored, so the callback reads the new path from the row.
        if (rowComposed) {
            rowComposed(row);
        }
    }
}
