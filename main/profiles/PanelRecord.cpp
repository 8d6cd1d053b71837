#include "main/profiles/PanelRecord.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/PanelValuesFromRecord.h"
#include "resources/CodecPanelIds.h"

#include <cstdint>

using namespace panelctl;

namespace {

constexpr std::uint8_t kNoCodecSelected = 255;

// The label that names a text field in the panel's template.
QString FieldLabel(int nPanelId, int controlId)
{
    if (controlId == kCodec) {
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

    if (has(kCodec) && !StoreText(out.szCodec, panel.texts.value(kCodec), id, kCodec, refusal)) {
        return false;
    }
    if (has(kExtension) && !StoreText(out.szExt, panel.texts.value(kExtension), id, kExtension, refusal)) {
        return false;
    }

    if (has(kFrameCount)) {
        out.nFrameanzahl = whole(kFrameCount);
    }
    if (has(kStart)) {
        out.nStartposition = whole(kStart);
    }
    if (has(kLength)) {
        out.nLaenge = whole(kLength);
    }
    if (has(kWidth)) {
        out.nBreite = whole(kWidth);
    }
    if (has(kHeight)) {
        out.nHoehe = whole(kHeight);
    }
    if (has(kFramerate)) {
        out.dFramerate = decimal(kFramerate);
    }
    if (has(kVideo)) {
        out.bVideo = checked(kVideo);
    }
    if (has(kAudio)) {
        out.bAudio = checked(kAudio);
    }
    if (has(kVideoCodec)) {
        out.cVideoCodec = CodecIndexByte(nVideoIndex);
        out.bVideo = panel.codecNames.value(kVideoCodec).isEmpty() ? 0 : 1;
    }
    if (has(kAudioCodec)) {
        out.cAudioCodec = CodecIndexByte(nAudioIndex);
        out.bAudio = panel.codecNames.value(kAudioCodec).isEmpty() ? 0 : 1;
    }

    if (out.bVideo == 1) {
        if (has(kBitrate)) {
            out.dBitrate = decimal(kBitrate);
        }
        if (has(kProgressive)) {
            out.bProgressiv = checked(kProgressive);
        }
        if (has(kFast)) {
            out.bSchnell = checked(kFast);
        }
        if (has(kLevel)) {
            out.nLevel = selected(kLevel);
        }
        if (has(kMode143)) {
            out.nModus = selected(kMode143);
        }
        if (has(kCrf143)) {
            out.cCRF = LowByte(whole(kCrf143));
        }
        if (has(kQMin)) {
            out.cQMin = LowByte(whole(kQMin));
        }
        if (has(kQMax)) {
            out.cQMax = LowByte(whole(kQMax));
        }
    }
    if (out.bAudio == 1) {
        if (has(kAudioBitrate)) {
            out.dAudioBitrate = decimal(kAudioBitrate);
        }
        if (has(kSamplerate)) {
            out.dSamplerate = decimal(kSamplerate);
        }
        if (has(kAudioAc3)) {
            // Neither button checked gives the number of no button, cut to a byte: a type that means none.
            const int button =
                panel.checks.value(kAudioAc3) ? kAudioAc3 : (panel.checks.value(kAudioAac) ? kAudioAac : 0);
            out.cAudioTyp = LowByte(button - kAudioAc3);
        }
    }

    if (has(kImageSeries)) {
        out.bBildserie = checked(kImageSeries);
    }
    if (has(kTransparent)) {
        out.crTransparent = panel.crTransparent;
    }
    if (has(kCrf144)) {
        out.cCRF = LowByte(whole(kCrf144));
    }
    if (has(kMode144)) {
        out.nModus = selected(kMode144);
    }

    record = out;
    return true;
}
