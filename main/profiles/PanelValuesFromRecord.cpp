#include "profiles/PanelValuesFromRecord.h"

#include "platform/Numbers.h"
#include "profiles/CodecLists.h"
#include "profiles/CodecsDaten.h"
#include "profiles/H264Levels.h"
#include "profiles/PanelControlIds.h"
#include "profiles/RateModes.h"

#include <algorithm>
#include <initializer_list>

using namespace panelctl;

namespace {

bool Contains(std::initializer_list<int> ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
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

} // namespace

bool PanelHasControl(int nPanelId, int controlId)
{
    switch (nPanelId) {
    case 109:
        return Contains({kCodec,      kExtension,   kVideo,    kAudio,      kWidth,       kHeight,      kBitrate,
                         kFramerate,  kProgressive, kLevel,    kFast,       kImageSeries, kTransparent, kAudioBitrate,
                         kSamplerate, kAudioAc3,    kAudioAac, kFrameCount, kStart,       kLength},
                        controlId);
    case 143:
        return Contains({kCodec, kExtension, kVideo, kAudio, kWidth, kHeight, kBitrate, kFramerate, kProgressive,
                         kMode143, kCrf143, kQMin, kQMax, kAudioBitrate, kSamplerate, kFrameCount, kStart, kLength},
                        controlId);
    case 144:
        return Contains({kExtension, kWidth, kHeight, kBitrate, kFramerate, kVideoCodec, kMode144, kCrf144, kAudioCodec,
                         kImageSeries, kTransparent, kAudioBitrate, kSamplerate, kFrameCount, kStart, kLength},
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
    auto select = [&](int id, bool selected, int value) {
        if (PanelHasControl(panel, id) && selected) {
            values.selectedValues.insert(id, value);
        }
    };
    auto codec = [&](int id, const CODEC_ENTRY* list, int index) {
        if (PanelHasControl(panel, id)) {
            values.codecNames.insert(id, CodecNameAt(list, index));
        }
    };

    codec(kVideoCodec, record.pVideoCodecs, record.cVideoCodec);
    codec(kAudioCodec, record.pAudioCodecs, record.cAudioCodec);

    text(kCodec, TextOf(record.szCodec));
    text(kExtension, TextOf(record.szExt));

    text(kFrameCount, WholeIf(record.nFrameanzahl > 0, record.nFrameanzahl));
    text(kStart, WholeIf(record.nStartposition > 0, record.nStartposition));
    text(kLength, WholeIf(record.nLaenge > 0, record.nLaenge));
    text(kWidth, WholeIf(record.nBreite != 0, record.nBreite));
    text(kHeight, WholeIf(record.nHoehe != 0, record.nHoehe));
    text(kFramerate, record.dFramerate > 0 ? platform::FormatFixed(record.dFramerate, 2) : QString());

    check(kVideo, record.bVideo != 0);
    check(kAudio, record.bAudio != 0);

    const bool video = record.bVideo != 0;
    text(kBitrate, video ? platform::FormatFixed(record.dBitrate, 2) : QString());
    check(kProgressive, video && record.bProgressiv != 0);
    check(kFast, video && record.bSchnell != 0);
    select(kLevel, video, TableHas(g_h264Levels, record.nLevel) ? record.nLevel : kFallbackLevel);
    select(kMode143, video, TableHas(g_rateModes143, record.nModus) ? record.nModus : mode143::kFallback);
    select(kMode144, video && TableHas(g_rateModes144, record.nModus), record.nModus);
    text(kCrf144, WholeIf(video, record.cCRF));
    text(kCrf143, WholeIf(video, record.cCRF));
    text(kQMin, WholeIf(video, record.cQMin));
    text(kQMax, WholeIf(video, record.cQMax));

    const bool audio = record.bAudio != 0;
    text(kAudioBitrate, audio ? platform::FormatFixed(record.dAudioBitrate, 2) : QString());
    text(kSamplerate, audio ? platform::FormatFixed(record.dSamplerate, 3) : QString());
    check(kAudioAc3, audio && record.cAudioTyp == 0);
    check(kAudioAac, audio && record.cAudioTyp == 1);

    check(kImageSeries, record.bBildserie != 0);
    if (PanelHasControl(panel, kTransparent)) {
        values.crTransparent = record.crTransparent;
    }
    return values;
}
