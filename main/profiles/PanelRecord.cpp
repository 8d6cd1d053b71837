#include "main/profiles/PanelRecord.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/PanelValuesFromRecord.h"
#include "resources/MainIds.h"

#include <cstdint>

namespace {

constexpr std::uint8_t kNoCodecSelected = 255;

// The label that names a text field in the panel's template.
QString FieldLabel(int nPanelId, int controlId)
{
    if (controlId == IDC_CODEC) {
        return QStringLiteral("Codec");
    }
    return nPanelId == kDialogExtended ? QStringLiteral("Dateierweiterung") : QStringLiteral("Ext");
}

// Copies text into the array when it fits with its terminator; otherwise says why not.
template <std::size_t N>
bool StoreText(char16_t (&field)[N], const QString& text, int nPanelId, int controlId, QString* refusal)
{
    constexpr int kMaxLength = static_cast<int>(N) - 1;
    if (text.size() > kMaxLength) {
        if (refusal != nullptr) {
            *refusal = platform::LoadString(IDS_TEXT_TOO_LONG)
                           .arg(FieldLabel(nPanelId, controlId), QString::number(kMaxLength));
        }
        return false;
    }
    SetText(field, text);
    return true;
}

std::uint8_t LowByte(int value)
{
    return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
}

std::uint8_t CodecIndexByte(int index)
{
    return index < 0 ? kNoCodecSelected : LowByte(index);
}

} // namespace

bool RecordFromPanel(const PanelValues& panel, int nVideoIndex, int nAudioIndex, CODECS_DATEN& record, QString* refusal)
{
    const int id = panel.nPanelId;
    auto has = [id](int control) { return PanelHasControl(id, control); };
    auto whole = [&panel](int control) { return platform::ReadLeadingInt(panel.texts.value(control)); };
    auto decimal = [&panel](int control) { return platform::ReadLeadingDouble(panel.texts.value(control)); };
    auto checked = [&panel](int control) { return panel.checks.value(control) ? 1 : 0; };
    auto selected = [&panel](int control) { return panel.selectedValues.value(control, 0); };

    CODECS_DATEN out{};
    out.nDialog = id;
    if (id == kDialogRename) {
        // The rename panel stands for renaming only; a copy of it must rename, too.
        out.nFlags = kFlagRename;
    }

    if (has(IDC_CODEC) && !StoreText(out.szCodec, panel.texts.value(IDC_CODEC), id, IDC_CODEC, refusal)) {
        return false;
    }
    if (has(IDC_EXTENSION) && !StoreText(out.szExt, panel.texts.value(IDC_EXTENSION), id, IDC_EXTENSION, refusal)) {
        return false;
    }

    if (has(IDC_FRAME_COUNT)) {
        out.nFrameanzahl = whole(IDC_FRAME_COUNT);
    }
    if (has(IDC_START_POSITION)) {
        out.nStartposition = whole(IDC_START_POSITION);
    }
    if (has(IDC_LENGTH)) {
        out.nLaenge = whole(IDC_LENGTH);
    }
    if (has(IDC_WIDTH)) {
        out.nBreite = whole(IDC_WIDTH);
    }
    if (has(IDC_HEIGHT)) {
        out.nHoehe = whole(IDC_HEIGHT);
    }
    if (has(IDC_FRAMERATE)) {
        out.dFramerate = decimal(IDC_FRAMERATE);
    }
    if (has(IDC_VIDEO)) {
        out.bVideo = checked(IDC_VIDEO);
    }
    if (has(IDC_AUDIO)) {
        out.bAudio = checked(IDC_AUDIO);
    }
    if (has(IDC_VIDEO_CODEC)) {
        out.cVideoCodec = CodecIndexByte(nVideoIndex);
        out.bVideo = panel.codecNames.value(IDC_VIDEO_CODEC).isEmpty() ? 0 : 1;
    }
    if (has(IDC_AUDIO_CODEC)) {
        out.cAudioCodec = CodecIndexByte(nAudioIndex);
        out.bAudio = panel.codecNames.value(IDC_AUDIO_CODEC).isEmpty() ? 0 : 1;
    }

    if (out.bVideo == 1) {
        if (has(IDC_BITRATE)) {
            out.dBitrate = decimal(IDC_BITRATE);
        }
        if (has(IDC_PROGRESSIVE)) {
            out.bProgressiv = checked(IDC_PROGRESSIVE);
        }
        if (has(IDC_FAST)) {
            out.bSchnell = checked(IDC_FAST);
        }
        if (has(IDC_LEVEL)) {
            out.nLevel = selected(IDC_LEVEL);
        }
        if (has(IDC_MODE_143)) {
            out.nModus = selected(IDC_MODE_143);
        }
        if (has(IDC_CRF_143)) {
            out.cCRF = LowByte(whole(IDC_CRF_143));
        }
        if (has(IDC_QMIN)) {
            out.cQMin = LowByte(whole(IDC_QMIN));
        }
        if (has(IDC_QMAX)) {
            out.cQMax = LowByte(whole(IDC_QMAX));
        }
    }
    if (out.bAudio == 1) {
        if (has(IDC_AUDIO_BITRATE)) {
            out.dAudioBitrate = decimal(IDC_AUDIO_BITRATE);
        }
        if (has(IDC_SAMPLERATE)) {
            out.dSamplerate = decimal(IDC_SAMPLERATE);
        }
        if (has(IDC_AUDIO_AC3)) {
            // Neither button checked gives the number of no button, cut to a byte: a type that means none.
            const int button = panel.checks.value(IDC_AUDIO_AC3)
                                   ? IDC_AUDIO_AC3
                                   : (panel.checks.value(IDC_AUDIO_AAC) ? IDC_AUDIO_AAC : 0);
            out.cAudioTyp = LowByte(button - IDC_AUDIO_AC3);
        }
    }

    if (has(IDC_IMAGE_SERIES)) {
        out.bBildserie = checked(IDC_IMAGE_SERIES);
    }
    if (has(IDC_TRANSPARENT)) {
        out.crTransparent = panel.crTransparent;
    }
    if (has(IDC_CRF_144)) {
        out.cCRF = LowByte(whole(IDC_CRF_144));
    }
    if (has(IDC_MODE_144)) {
        out.nModus = selected(IDC_MODE_144);
    }

    record = out;
    return true;
}
