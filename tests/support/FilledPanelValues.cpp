// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FilledPanelValues.h"

#include "common/ui/ResourceTables.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/PanelRecord.h"
#include "resources/MainIds.h"
#include "resources/dialogs/MainResources.h"

#include <algorithm>

namespace {

// Whether the dialog template of the panel has the control.
bool TemplateHas(int nDialog, int nID)
{
    // Looks up the dialog template by its id in the program's resource tables, then the control by
    // its id inside that template. An unknown dialog id gives false, so every member would stay at
    // its default.
    const ui::ResourceTables tables = MainResourceTables();
    const auto dialog = std::find_if(tables.dialogs.begin(), tables.dialogs.end(),
                                     [nDialog](const ui::DialogTemplate* found) { return found->nId == nDialog; });
    return dialog != tables.dialogs.end() &&
           std::any_of((*dialog)->controls.begin(), (*dialog)->controls.end(),
                       [nID](const ui::CtrlTemplate& control) { return control.nId == nID; });
}

} // namespace

PanelValues FilledPanelValues(const CODECS_DATEN& record)
{
    // Everything the record would put into the panel, before any filtering.
    const PanelValues all = PanelValuesFromRecord(record);
    // Starts default-constructed: each member whose control is missing from the template keeps its
    // default value.
    PanelValues shown;
    // The dialog id belongs to no control, so it is copied unconditionally.
    shown.nDialog = all.nDialog;
    // Each control with the member it shows.
    auto keep = [&](int nID, auto member) {
        // The check uses the record's own dialog id.
        if (TemplateHas(record.nDialog, nID)) {
            shown.*member = all.*member;
        }
    };
    // Example: a template with IDC_VIDEO_CODEC but no IDC_AUDIO_CODEC yields the record's video
    // codec, while audio stays at its default.
    keep(IDC_VIDEO_CODEC, &PanelValues::video);
    keep(IDC_AUDIO_CODEC, &PanelValues::audio);
    keep(IDC_CODEC, &PanelValues::csCodec);
    keep(IDC_EXTENSION, &PanelValues::csExt);
    keep(IDC_FRAME_COUNT, &PanelValues::csFrameanzahl);
    keep(IDC_START_POSITION, &PanelValues::csStartposition);
    keep(IDC_LENGTH, &PanelValues::csLaenge);
    keep(IDC_WIDTH, &PanelValues::csBreite);
    keep(IDC_HEIGHT, &PanelValues::csHoehe);
    keep(IDC_FRAMERATE, &PanelValues::csFramerate);
    keep(IDC_VIDEO, &PanelValues::bVideo);
    keep(IDC_AUDIO, &PanelValues::bAudio);
    keep(IDC_BITRATE, &PanelValues::csBitrate);
    keep(IDC_PROGRESSIVE, &PanelValues::bProgressiv);
    keep(IDC_FAST, &PanelValues::bSchnell);
    keep(IDC_LEVEL, &PanelValues::nLevel);
    // Each mode and CRF member is tied to its own control, so a template can carry one variant's
    // fields without the other's.
    keep(IDC_MODE_143, &PanelValues::nModusVp8);
    keep(IDC_MODE_144, &PanelValues::nModusEx);
    keep(IDC_CRF_144, &PanelValues::csCRFEx);
    keep(IDC_CRF_143, &PanelValues::csCRFVp8);
    keep(IDC_QMIN, &PanelValues::csQMin);
    keep(IDC_QMAX, &PanelValues::csQMax);
    keep(IDC_AUDIO_BITRATE, &PanelValues::csAudioBitrate);
    keep(IDC_SAMPLERATE, &PanelValues::csSamplerate);
    keep(IDC_AUDIO_AC3, &PanelValues::cAudioTyp);
    keep(IDC_IMAGE_SERIES, &PanelValues::bBildserie);
    keep(IDC_TRANSPARENT, &PanelValues::crTransparent);
    return shown;
}
