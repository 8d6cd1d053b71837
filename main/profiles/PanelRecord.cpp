// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/PanelRecord.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/OfferedCodecs.h"
#include "main/profiles/RateModes.h"
#include "resources/MainStringIds.h"

#include <algorithm>
#include <cstdint>

namespace {

// Stored for a codec box with no selection (index -1), since the record keeps the index in a
// single byte.
constexpr std::uint8_t kNoCodecSelected = 255;

// Copies text into the array when it fits with its terminator; otherwise says why not, naming the field by
// its label.
template <std::size_t N>
bool StoreText(char16_t (&field)[N], const QString& text, const QString& label, QString* refusal)
{
    // szExt[10] takes at most 9 code units, so a 10-character extension is refused and the field
    // is left untouched.
    constexpr int kMaxLength = static_cast<int>(N) - 1;
    if (text.size() > kMaxLength) {
        if (refusal != nullptr) {
            *refusal = platform::LoadString(IDS_TEXT_TOO_LONG).arg(label, QString::number(kMaxLength));
        }
        return false;
    }
    SetText(field, text);
    return true;
}

std::uint8_t LowByte(int value)
{
    // Keeps the low 8 bits of the two's-complement value: 300 becomes 44, and -1 becomes 255.
    return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
}

std::uint8_t CodecIndexByte(int index)
{
    // Only negative indexes map to 255; others wrap like LowByte, so an index of 256 would be
    // stored as 0.
    return index < 0 ? kNoCodecSelected : LowByte(index);
}

std::int32_t Whole(const QString& text)
{
    return platform::ReadLeadingInt(text);
}

double Decimal(const QString& text)
{
    return platform::ReadLeadingDouble(text);
}

std::int32_t Flag(bool checked)
{
    return checked ? 1 : 0;
}

// The value when the table has an entry for it, else the fallback (none when it is empty).
template <typename Table, typename ValueOf>
std::optional<int> InTableOr(const Table& table, ValueOf valueOf, std::int32_t value, std::optional<int> fallback)
{
    // A level of 31 is in the table and stays 31; a level of 35 is not, so the fallback is
    // returned.
    const bool listed =
        std::any_of(table.begin(), table.end(), [&](const auto& entry) { return valueOf(entry) == value; });
    return listed ? std::optional<int>(value) : fallback;
}

QString WholeIf(bool shown, std::int32_t value)
{
    // An empty string leaves the panel's edit blank rather than showing 0.
    return shown ? platform::FormatInt(value) : QString();
}

QString DecimalIf(bool shown, double value, int decimals)
{
    return shown ? platform::FormatFixed(value, decimals) : QString();
}

CodecChoice ChoiceOf(const CODEC_ENTRY* list, int index)
{
    // The stored index goes through OfferedCodecIndex first, so a profile saved with a hardware
    // encoder that fails here shows its software encoder. The device is filled only for a working
    // encoder.
    const int offered = OfferedCodecIndex(list, index);
    const QString name = CodecNameAt(list, offered);
    const WorkingEncoder* working = FindWorkingEncoder(name);
    return CodecChoice{offered, name, working != nullptr ? working->csDevice : QString()};
}

} // namespace

PanelValues PanelValuesFromRecord(const CODECS_DATEN& record)
{
    PanelValues values;
    values.nDialog = record.nDialog;
    values.video = ChoiceOf(record.pVideoCodecs, record.cVideoCodec);
    values.audio = ChoiceOf(record.pAudioCodecs, record.cAudioCodec);

    values.csCodec = TextOf(record.szCodec);
    values.csExt = TextOf(record.szExt);
    // Frame count, start and length are blank at 0 and below, while width and height are blank
    // only at exactly 0.
    values.csFrameanzahl = WholeIf(record.nFrameanzahl > 0, record.nFrameanzahl);
    values.csStartposition = WholeIf(record.nStartposition > 0, record.nStartposition);
    values.csLaenge = WholeIf(record.nLaenge > 0, record.nLaenge);
    values.csBreite = WholeIf(record.nBreite != 0, record.nBreite);
    values.csHoehe = WholeIf(record.nHoehe != 0, record.nHoehe);
    values.csFramerate = DecimalIf(record.dFramerate > 0, record.dFramerate, 2);
    values.bVideo = record.bVideo != 0;
    values.bAudio = record.bAudio != 0;

    // The video fields are filled only for a profile with video, the audio fields only for one with audio.
    const bool video = record.bVideo != 0;
    values.csBitrate = DecimalIf(video, record.dBitrate, 2);
    values.bProgressiv = video && record.bProgressiv != 0;
    values.bSchnell = video && record.bSchnell != 0;
    if (video) {
        // A level missing from the table selects 3.1 and a mode unknown to panel 143 selects its
        // fallback, but a mode unknown to panel 144 leaves that box without a selection.
        values.nLevel = InTableOr(
            g_h264Levels, [](const H264_LEVEL& level) { return level.nLevel; }, record.nLevel, kFallbackLevel);
        auto modeValue = [](const RATE_MODE& mode) { return mode.nModus; };
        values.nModusVp8 = InTableOr(g_rateModes143, modeValue, record.nModus, mode143::kFallback);
        values.nModusEx = InTableOr(g_rateModes144, modeValue, record.nModus, std::nullopt);
        // The offered name is compared, so a hardware H.264 record shown as libx264 here also
        // falls back to variable bitrate unless bit 1 is set.
        if (record.nDialog == kDialogExtended && values.video->csName == u"libx264" &&
            (record.nFlags & kFlagX264RateMode) == 0) {
            values.nModusEx = mode144::kVariableBitrate;
        }
    }
    // Both CRF edits get the same byte; RecordFromPanel reads the panel-144 one last, so it wins
    // when both are present.
    values.csCRFVp8 = WholeIf(video, record.cCRF);
    values.csQMin = WholeIf(video, record.cQMin);
    values.csQMax = WholeIf(video, record.cQMax);
    values.csCRFEx = WholeIf(video, record.cCRF);

    const bool audio = record.bAudio != 0;
    values.csAudioBitrate = DecimalIf(audio, record.dAudioBitrate, 2);
    values.csSamplerate = DecimalIf(audio, record.dSamplerate, 3);
    // The pair checks the button of the type; with no audio, or a type beyond the pair, neither.
    values.cAudioTyp = audio && record.cAudioTyp <= 1 ? record.cAudioTyp : kAudioTypNone;

    values.bBildserie = record.bBildserie != 0;
    values.crTransparent = record.crTransparent;
    return values;
}

// The record is built in a local and assigned only at the end, so a refusal leaves the caller's
// record unchanged; refusal may be null.
bool RecordFromPanel(const PanelValues& panel, CODECS_DATEN& record, QString* refusal)
{
    // A field whose control the panel lacks, or whose list has no selection, stays as the zero-filled record
    // has it.
    CODECS_DATEN out{};
    out.nDialog = panel.nDialog;
    if (panel.nDialog == kDialogRename) {
        // The rename panel stands for renaming only; a copy of it must rename, too.
        out.nFlags = kFlagRename;
    }

    if (panel.csCodec && !StoreText(out.szCodec, *panel.csCodec, platform::LoadString(IDS_LABEL_CODEC), refusal)) {
        return false;
    }
    // Panel 144 labels the extension field with its own text, and that label is the one named in a
    // refusal.
    const QString extLabel = panel.nDialog == kDialogExtended ? platform::LoadString(IDS_LABEL_EXTENSION)
                                                              : platform::LoadString(IDS_LABEL_EXT);
    if (panel.csExt && !StoreText(out.szExt, *panel.csExt, extLabel, refusal)) {
        return false;
    }

    if (panel.csFrameanzahl) {
        out.nFrameanzahl = Whole(*panel.csFrameanzahl);
    }
    if (panel.csStartposition) {
        out.nStartposition = Whole(*panel.csStartposition);
    }
    if (panel.csLaenge) {
        out.nLaenge = Whole(*panel.csLaenge);
    }
    if (panel.csBreite) {
        out.nBreite = Whole(*panel.csBreite);
    }
    if (panel.csHoehe) {
        out.nHoehe = Whole(*panel.csHoehe);
    }
    if (panel.csFramerate) {
        out.dFramerate = Decimal(*panel.csFramerate);
    }
    // Panels 109 and 143 set video and audio from their check boxes; a panel with codec boxes has
    // these values overwritten just below.
    if (panel.bVideo) {
        out.bVideo = Flag(*panel.bVideo);
    }
    if (panel.bAudio) {
        out.bAudio = Flag(*panel.bAudio);
    }
    // The codec boxes decide video and audio: an entry without a converter name stands for none.
    if (panel.video) {
        out.cVideoCodec = CodecIndexByte(panel.video->nIndex);
        // An entry with an empty converter name sets bVideo to 0, so the video block below is
        // skipped and its fields stay zero.
        out.bVideo = Flag(!panel.video->csName.isEmpty());
    }
    if (panel.audio) {
        out.cAudioCodec = CodecIndexByte(panel.audio->nIndex);
        out.bAudio = Flag(!panel.audio->csName.isEmpty());
    }

    // Video fields are stored only with video on, matching PanelValuesFromRecord, which leaves
    // them blank without video.
    if (out.bVideo == 1) {
        if (panel.csBitrate) {
            out.dBitrate = Decimal(*panel.csBitrate);
        }
        if (panel.bProgressiv) {
            out.bProgressiv = Flag(*panel.bProgressiv);
        }
        if (panel.bSchnell) {
            out.bSchnell = Flag(*panel.bSchnell);
        }
        if (panel.nLevel) {
            out.nLevel = *panel.nLevel;
        }
        if (panel.nModusVp8) {
            out.nModus = *panel.nModusVp8;
        }
        if (panel.csCRFVp8) {
            // A CRF of 300 is stored as 44, and a negative one wraps into the high byte values.
            out.cCRF = LowByte(Whole(*panel.csCRFVp8));
        }
        if (panel.csQMin) {
            out.cQMin = LowByte(Whole(*panel.csQMin));
        }
        if (panel.csQMax) {
            out.cQMax = LowByte(Whole(*panel.csQMax));
        }
    }
    if (out.bAudio == 1) {
        if (panel.csAudioBitrate) {
            out.dAudioBitrate = Decimal(*panel.csAudioBitrate);
        }
        if (panel.csSamplerate) {
            out.dSamplerate = Decimal(*panel.csSamplerate);
        }
        if (panel.cAudioTyp) {
            out.cAudioTyp = *panel.cAudioTyp;
        }
    }

    // The image-series check box and the colour are stored whether or not the profile has video or
    // audio.
    if (panel.bBildserie) {
        out.bBildserie = Flag(*panel.bBildserie);
    }
    if (panel.crTransparent) {
        out.crTransparent = *panel.crTransparent;
    }
    // The panel-144 CRF and rate mode sit outside the video block, so they are stored even without
    // video and replace any panel-143 values.
    if (panel.csCRFEx) {
        out.cCRF = LowByte(Whole(*panel.csCRFEx));
    }
    if (panel.nModusEx) {
        out.nModus = *panel.nModusEx;
        // The bit lets the x264 mode survive the next read; without it PanelValuesFromRecord would
        // show variable bitrate. No other codec sets it.
        if (panel.nDialog == kDialogExtended && panel.video && panel.video->csName == u"libx264") {
            out.nFlags |= kFlagX264RateMode;
        }
    }

    // Fields the panel has no control for, including the name, the built-in mark, the group and
    // both list references, are zero afterwards.
    record = out;
    return true;
}
