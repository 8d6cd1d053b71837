#include "tests/support/PanelValuesFromRecord.h"

#include "common/platform/Numbers.h"
#include "common/ui/ResourceTables.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/RateModes.h"
#include "resources/MainIds.h"
#include "resources/dialogs/MainResources.h"

#include <algorithm>

namespace {

// Whether the dialog template of the panel has the control.
bool TemplateHas(int nDialog, int nID)
{
    const ui::ResourceTables tables = MainResourceTables();
    const auto dialog = std::find_if(tables.dialogs.begin(), tables.dialogs.end(),
                                     [nDialog](const ui::DialogTemplate* found) { return found->nId == nDialog; });
    return dialog != tables.dialogs.end() &&
           std::any_of((*dialog)->controls.begin(), (*dialog)->controls.end(),
                       [nID](const ui::CtrlTemplate& control) { return control.nId == nID; });
}

template <typename Table> bool TableHas(const Table& table, std::int32_t value)
{
    return std::any_of(table.begin(), table.end(), [value](const auto& entry) {
        if constexpr (requires { entry.nLevel; }) {
            return entry.nLevel == value;
        } else {
            return entry.nModus == value;
        }
    });
}

QString WholeIf(bool shown, std::int32_t value)
{
    return shown ? platform::FormatInt(value) : QString();
}

// The selected entry of a codec box filled from a list: none when the record has no list or its index lies
// beyond the list; a graphics card's encoder that does not work here gives way to the software one.
CodecChoice ChoiceOf(const CODEC_ENTRY* list, int index)
{
    const int selected = OfferedCodecIndex(list, index);
    const QString name = CodecNameAt(list, selected);
    const WorkingEncoder* working = FindWorkingEncoder(name);
    return CodecChoice{selected, name, working != nullptr ? working->csDevice : QString()};
}

} // namespace

PanelValues PanelValuesFromRecord(const CODECS_DATEN& record)
{
    const int panel = record.nDialog;
    PanelValues values;
    values.nDialog = panel;
    // Each write lands only when the template has the control, as the filling skips missing ones.
    auto set = [panel](int nID, auto& member, auto value) {
        if (TemplateHas(panel, nID)) {
            member = value;
        }
    };
    auto select = [panel](int nID, std::optional<int>& member, bool selected, int value) {
        if (TemplateHas(panel, nID) && selected) {
            member = value;
        }
    };

    set(IDC_VIDEO_CODEC, values.video, ChoiceOf(record.pVideoCodecs, record.cVideoCodec));
    set(IDC_AUDIO_CODEC, values.audio, ChoiceOf(record.pAudioCodecs, record.cAudioCodec));

    set(IDC_CODEC, values.csCodec, TextOf(record.szCodec));
    set(IDC_EXTENSION, values.csExt, TextOf(record.szExt));

    set(IDC_FRAME_COUNT, values.csFrameanzahl, WholeIf(record.nFrameanzahl > 0, record.nFrameanzahl));
    set(IDC_START_POSITION, values.csStartposition, WholeIf(record.nStartposition > 0, record.nStartposition));
    set(IDC_LENGTH, values.csLaenge, WholeIf(record.nLaenge > 0, record.nLaenge));
    set(IDC_WIDTH, values.csBreite, WholeIf(record.nBreite != 0, record.nBreite));
    set(IDC_HEIGHT, values.csHoehe, WholeIf(record.nHoehe != 0, record.nHoehe));
    set(IDC_FRAMERATE, values.csFramerate,
        record.dFramerate > 0 ? platform::FormatFixed(record.dFramerate, 2) : QString());

    set(IDC_VIDEO, values.bVideo, record.bVideo != 0);
    set(IDC_AUDIO, values.bAudio, record.bAudio != 0);

    const bool video = record.bVideo != 0;
    set(IDC_BITRATE, values.csBitrate, video ? platform::FormatFixed(record.dBitrate, 2) : QString());
    set(IDC_PROGRESSIVE, values.bProgressiv, video && record.bProgressiv != 0);
    set(IDC_FAST, values.bSchnell, video && record.bSchnell != 0);
    select(IDC_LEVEL, values.nLevel, video, TableHas(g_h264Levels, record.nLevel) ? record.nLevel : kFallbackLevel);
    select(IDC_MODE_143, values.nModusVp8, video,
           TableHas(g_rateModes143, record.nModus) ? record.nModus : mode143::kFallback);
    select(IDC_MODE_144, values.nModusEx, video && TableHas(g_rateModes144, record.nModus), record.nModus);
    set(IDC_CRF_144, values.csCRFEx, WholeIf(video, record.cCRF));
    set(IDC_CRF_143, values.csCRFVp8, WholeIf(video, record.cCRF));
    set(IDC_QMIN, values.csQMin, WholeIf(video, record.cQMin));
    set(IDC_QMAX, values.csQMax, WholeIf(video, record.cQMax));

    const bool audio = record.bAudio != 0;
    set(IDC_AUDIO_BITRATE, values.csAudioBitrate, audio ? platform::FormatFixed(record.dAudioBitrate, 2) : QString());
    set(IDC_SAMPLERATE, values.csSamplerate, audio ? platform::FormatFixed(record.dSamplerate, 3) : QString());
    // The pair checks the button of the type; with no audio, or a type beyond the pair, neither.
    const std::uint8_t type = audio && record.cAudioTyp <= 1 ? record.cAudioTyp : kAudioTypNone;
    set(IDC_AUDIO_AC3, values.cAudioTyp, type);

    set(IDC_IMAGE_SERIES, values.bBildserie, record.bBildserie != 0);
    set(IDC_TRANSPARENT, values.crTransparent, record.crTransparent);
    return values;
}
