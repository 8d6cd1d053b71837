/*
 * Builds what a settings panel would show for a record, without a window, by writing for each
 * control what the filling would put into it. PanelHasControl holds the control ids of each
 * template, and the lambdas in PanelValuesFromRecord check it before every write, so a control
 * missing from the record's template leaves no entry at all rather than an empty one. Fields about
 * the video stream follow the record's video flag and fields about the audio stream follow its
 * audio flag. Drop-down values fall back to a default, or to no selection, when the stored value
 * is missing from their table.
 */
#include "main/profiles/PanelValuesFromRecord.h"

#include "common/platform/Numbers.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/RateModes.h"
#include "resources/MainIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The id lists below are short and unsorted, so a linear scan is enough.
bool Contains(std::initializer_list<int> ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Serves both the level table and the rate-mode tables: the requires-expression picks at compile
// time whether entries are compared by nLevel or by nModus.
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

// Formats the number only when shown is true; otherwise gives the empty text of a field the record
// leaves out. For example, nFrameanzahl 0 gives an empty field and 250 gives "250".
QString WholeIf(bool shown, std::int32_t value)
{
    return shown ? platform::FormatInt(value) : QString();
}

} // namespace

// Each case lists the controls of one template; any other template, 135 included, has none, so
// every write below is skipped for it.
bool PanelHasControl(int nPanelId, int controlId)
{
    switch (nPanelId) {
    // Template 109 alone has the level box, the fast flag and the two MP4 audio-type boxes; it
    // shares the image-series controls with 144.
    case 109:
        return Contains({IDC_CODEC,     IDC_EXTENSION,    IDC_VIDEO,       IDC_AUDIO,          IDC_WIDTH,
                         IDC_HEIGHT,    IDC_BITRATE,      IDC_FRAMERATE,   IDC_PROGRESSIVE,    IDC_LEVEL,
                         IDC_FAST,      IDC_IMAGE_SERIES, IDC_TRANSPARENT, IDC_AUDIO_BITRATE,  IDC_SAMPLERATE,
                         IDC_AUDIO_AC3, IDC_AUDIO_AAC,    IDC_FRAME_COUNT, IDC_START_POSITION, IDC_LENGTH},
                        controlId);
    // Template 143 has its own mode and CRF controls plus QMin and QMax, but no level, fast or
    // image-series controls.
    case 143:
        return Contains({IDC_CODEC, IDC_EXTENSION, IDC_VIDEO, IDC_AUDIO, IDC_WIDTH, IDC_HEIGHT, IDC_BITRATE,
                         IDC_FRAMERATE, IDC_PROGRESSIVE, IDC_MODE_143, IDC_CRF_143, IDC_QMIN, IDC_QMAX,
                         IDC_AUDIO_BITRATE, IDC_SAMPLERATE, IDC_FRAME_COUNT, IDC_START_POSITION, IDC_LENGTH},
                        controlId);
    // Template 144 has no codec keyword, video or audio check boxes or progressive flag; it picks
    // codecs through the two codec boxes instead.
    case 144:
        return Contains({IDC_EXTENSION, IDC_WIDTH, IDC_HEIGHT, IDC_BITRATE, IDC_FRAMERATE, IDC_VIDEO_CODEC,
                         IDC_MODE_144, IDC_CRF_144, IDC_AUDIO_CODEC, IDC_IMAGE_SERIES, IDC_TRANSPARENT,
                         IDC_AUDIO_BITRATE, IDC_SAMPLERATE, IDC_FRAME_COUNT, IDC_START_POSITION, IDC_LENGTH},
                        controlId);
    default:
        return false;
    }
}

PanelValues PanelValuesFromRecord(const CODECS_DATEN& record)
{
    const int panel = record.nDialog;
    PanelValues values;
    values.nPanelId = panel;
    // Each write lands only when the template has the control, as the filling skips missing ones.
    auto text = [&](int id, const QString& value) {
        if (PanelHasControl(panel, id)) {
            values.texts.insert(id, value);
        }
    };
    auto check = [&](int id, bool value) {
        if (PanelHasControl(panel, id)) {
            values.checks.insert(id, value);
        }
    };
    // Adds nothing when selected is false, so a box the filling leaves unselected stays absent
    // instead of holding a value.
    auto select = [&](int id, bool selected, int value) {
        if (PanelHasControl(panel, id) && selected) {
            values.selectedValues.insert(id, value);
        }
    };
    // Stores the name that the list holds at the record's stored index, not the index itself.
    auto codec = [&](int id, const CODEC_ENTRY* list, int index) {
        if (PanelHasControl(panel, id)) {
            values.codecNames.insert(id, CodecNameAt(list, index));
        }
    };

    codec(IDC_VIDEO_CODEC, record.pVideoCodecs, record.cVideoCodec);
    codec(IDC_AUDIO_CODEC, record.pAudioCodecs, record.cAudioCodec);

    text(IDC_CODEC, TextOf(record.szCodec));
    text(IDC_EXTENSION, TextOf(record.szExt));

    // Counts and positions show only when positive, while width and height show whenever they are
    // nonzero, so a negative size is still shown.
    text(IDC_FRAME_COUNT, WholeIf(record.nFrameanzahl > 0, record.nFrameanzahl));
    text(IDC_START_POSITION, WholeIf(record.nStartposition > 0, record.nStartposition));
    text(IDC_LENGTH, WholeIf(record.nLaenge > 0, record.nLaenge));
    text(IDC_WIDTH, WholeIf(record.nBreite != 0, record.nBreite));
    text(IDC_HEIGHT, WholeIf(record.nHoehe != 0, record.nHoehe));
    // Two decimals: 25 gives "25.00". Zero or a negative rate leaves the field empty.
    text(IDC_FRAMERATE, record.dFramerate > 0 ? platform::FormatFixed(record.dFramerate, 2) : QString());

    check(IDC_VIDEO, record.bVideo != 0);
    check(IDC_AUDIO, record.bAudio != 0);

    // Everything up to the audio block describes the video stream, so it is blanked, unchecked or
    // unselected when the record has no video, whatever the stored fields hold.
    const bool video = record.bVideo != 0;
    text(IDC_BITRATE, video ? platform::FormatFixed(record.dBitrate, 2) : QString());
    check(IDC_PROGRESSIVE, video && record.bProgressiv != 0);
    check(IDC_FAST, video && record.bSchnell != 0);
    // A stored level that is not in the table selects kFallbackLevel, while a record without video
    // selects nothing.
    select(IDC_LEVEL, video, TableHas(g_h264Levels, record.nLevel) ? record.nLevel : kFallbackLevel);
    select(IDC_MODE_143, video, TableHas(g_rateModes143, record.nModus) ? record.nModus : mode143::kFallback);
    // Unlike the 143 mode, the extended mode has no fallback: a mode missing from its table leaves
    // the box unselected.
    select(IDC_MODE_144, video && TableHas(g_rateModes144, record.nModus), record.nModus);
    // Both CRF fields come from the same cCRF byte; only the one the template has is kept.
    text(IDC_CRF_144, WholeIf(video, record.cCRF));
    text(IDC_CRF_143, WholeIf(video, record.cCRF));
    text(IDC_QMIN, WholeIf(video, record.cQMin));
    text(IDC_QMAX, WholeIf(video, record.cQMax));

    // Audio fields follow the audio flag the same way. A cAudioTyp other than 0 or 1 leaves both
    // type boxes unchecked.
    const bool audio = record.bAudio != 0;
    text(IDC_AUDIO_BITRATE, audio ? platform::FormatFixed(record.dAudioBitrate, 2) : QString());
    text(IDC_SAMPLERATE, audio ? platform::FormatFixed(record.dSamplerate, 3) : QString());
    check(IDC_AUDIO_AC3, audio && record.cAudioTyp == 0);
    check(IDC_AUDIO_AAC, audio && record.cAudioTyp == 1);

    // The image-series flag and colour do not depend on the video or audio flags.
    check(IDC_IMAGE_SERIES, record.bBildserie != 0);
    if (PanelHasControl(panel, IDC_TRANSPARENT)) {
        values.crTransparent = record.crTransparent;
    }
    return values;
}
