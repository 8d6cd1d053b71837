// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/ArgumentBuilder.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "main/engine/command/HardwareEncoderOptions.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/RateModes.h"
#include "resources/MainStringIds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// The builder's reading of the panel. Numbers are read leniently; a control that the panel lacks reads as
// its default: "Video" and "Audio" as checked, every other value as 0 or the empty text.
QString Text(const std::optional<QString>& field)
{
    return field.value_or(QString());
}

int Whole(const std::optional<QString>& field)
{
    return platform::ReadLeadingInt(Text(field));
}

double Decimal(const std::optional<QString>& field)
{
    return platform::ReadLeadingDouble(Text(field));
}

bool Checked(const std::optional<bool>& box)
{
    return box.value_or(false);
}

int Selected(const std::optional<int>& list)
{
    return list.value_or(0);
}

QString CodecName(const std::optional<CodecChoice>& box)
{
    return box ? box->csName : QString();
}

bool IsExtended(const PanelValues& panel)
{
    return panel.nDialog == kDialogExtended;
}

// The extended panel always writes video, and audio exactly when an audio codec is chosen.
bool VideoOn(const PanelValues& panel)
{
    return IsExtended(panel) || panel.bVideo.value_or(true);
}

bool AudioOn(const PanelValues& panel)
{
    return IsExtended(panel) ? !CodecName(panel.audio).isEmpty() : panel.bAudio.value_or(true);
}

// 0 AC-3, 1 AAC, anything else none. Without audio, as without the buttons, the type stays AC-3.
int Mp4AudioType(const PanelValues& panel)
{
    return AudioOn(panel) ? panel.cAudioTyp.value_or(0) : 0;
}

QString Int(std::int64_t value)
{
    return platform::FormatInt(value);
}

// "%0.2f" and "%0.3f".
QString Fixed2(double value)
{
    return platform::FormatFixed(value, 2);
}

QString Fixed3(double value)
{
    return platform::FormatFixed(value, 3);
}

// Appends one or more fragments, given in pieces that are joined first (" -s ", width, "x", height is one
// fragment); the pieces are fixed words and numbers, never a value that could hold a blank (AddValue).
void Add(ArgumentList& args, std::initializer_list<QStringView> pieces)
{
    QString words;
    for (QStringView piece : pieces) {
        words += piece;
    }
    args.AddWords(words);
}

// The whole part of a bitrate, toward zero, kept inside the range of a whole number.
std::int64_t WholePart(double value)
{
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, kMin, kMax)));
}

// Frame count, start, length, frame rate and size: each only when greater than 0; the size only withSize.
void AddRange(ArgumentList& args, const PanelValues& panel, bool withSize = true)
{
    const int frames = Whole(panel.csFrameanzahl);
    const int start = Whole(panel.csStartposition);
    const int length = Whole(panel.csLaenge);
    const double framerate = Decimal(panel.csFramerate);
    const int width = Whole(panel.csBreite);
    const int height = Whole(panel.csHoehe);
    if (frames > 0) {
        Add(args, {u" -vframes ", Int(frames)});
    }
    if (start > 0) {
        Add(args, {u" -ss ", Int(start)});
    }
    if (length > 0) {
        Add(args, {u" -t ", Int(length)});
    }
    if (framerate > 0) {
        Add(args, {u" -r ", Fixed2(framerate)});
    }
    if (withSize && width > 0 && height > 0) {
        Add(args, {u" -s ", Int(width), u"x", Int(height)});
    }
}

// The rate modes of H.264, H.265 and AV1 outside WebM. False, and nothing written, for other codecs and for no mode:
// those keep the bitrate alone, as every profile saved before these codecs had modes does.
bool AddQualityRate(ArgumentList& args, const QString& codec, int mode, int crf, const QString& bitrate)
{
    if (!CodecHasRateModes(codec)) {
        return false;
    }
    const bool av1 = codec == u"libsvtav1";
    switch (mode) {
    case mode144::kVariableBitrate:
        Add(args, {u" -vb ", bitrate, u"K"});
        return true;
    case mode144::kConstantQuality:
        Add(args, {u" -crf ", Int(crf)});
        return true;
    case mode144::kConstrainedQuality:
        Add(args, {u" -crf ", Int(crf), u" -maxrate ", bitrate, u"K -bufsize ", bitrate, u"K"});
        return true;
    case mode144::kConstantBitrate:
        if (av1) {
            // SVT-AV1 holds a constant bitrate only in its low-delay mode; the variable one comes nearest.
            Add(args, {u" -vb ", bitrate, u"K"});
        } else {
            // x264 and x265 hold the bitrate by a buffer as large as one second of it; x264's signalled constant
            // bitrate is refused in MP4, so neither asks for it.
            Add(args,
                {u" -vb ", bitrate, u"K -minrate ", bitrate, u"K -maxrate ", bitrate, u"K -bufsize ", bitrate, u"K"});
        }
        return true;
    default:
        return false;
    }
}

// Panel 144; it always writes video.
void AddExtended(ArgumentList& args, const PanelValues& panel, int threads)
{
    Add(args, {u" -threads ", Int(threads)});

    const QString ext = Text(panel.csExt);
    const QString bitrate = Fixed2(Decimal(panel.csBitrate));
    if (KeywordEquals(ext, u"webm")) {
        const int crf = Whole(panel.csCRFEx);
        switch (Selected(panel.nModusEx)) {
        case mode144::kVariableBitrate:
            Add(args, {u" -vb ", bitrate, u"K"});
            break;
        case mode144::kConstantQuality:
            Add(args, {u" -crf ", Int(crf), u" -vb 0"});
            break;
        case mode144::kConstrainedQuality:
            Add(args, {u" -crf ", Int(crf), u" -vb ", bitrate, u"K"});
            break;
        case mode144::kConstantBitrate:
            Add(args, {u" -vb ", bitrate, u"K -minrate ", bitrate, u"K -maxrate ", bitrate, u"K"});
            break;
        default:
            break;
        }
    } else if (!AddQualityRate(args, CodecName(panel.video), Selected(panel.nModusEx), Whole(panel.csCRFEx), bitrate)) {
        Add(args, {u" -vb ", bitrate, u"K"});
    }

    const QString codec = CodecName(panel.video);
    const QStringList hardware = HardwareEncoderOptions(codec, panel.video ? panel.video->csDevice : QString(),
                                                        Whole(panel.csBreite), Whole(panel.csHoehe));
    args.AddValues(hardware);
    Add(args, {u" -vcodec"});
    args.AddValue(codec);
    if (const char16_t* preset = FastPresetArguments(codec); preset != nullptr && Checked(panel.bSchnell)) {
        Add(args, {preset});
    }
    AddRange(args, panel, !HardwareEncoderScales(codec));

    if (AudioOn(panel)) {
        Add(args, {u" -acodec"});
        args.AddValue(CodecName(panel.audio));
        Add(args,
            {u" -ab ", Fixed2(Decimal(panel.csAudioBitrate)), u"K -ar ", Fixed3(Decimal(panel.csSamplerate)), u"K"});
    } else {
        Add(args, {u" -an"});
    }
    if (KeywordEquals(ext, u"mp4")) {
        Add(args, {u" -movflags faststart"});
    }
}

// The H.264 video block of panel 109.
void AddH264Video(ArgumentList& args, const PanelValues& panel)
{
    Add(args, {u" -level ", Int(Selected(panel.nLevel)), u" -bt 144K", u" -coder 1", u" -flags +loop", u" -cmp chroma",
               u" -partitions +parti8x8+parti4x4+partp8x8+partb8x8",
               u" -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 -qcomp 0.6 -qmin 10"
               u" -qmax 51 -qdiff 4",
               u" -f mp4"});
    const int width = Whole(panel.csBreite);
    const bool fast = Checked(panel.bSchnell);
    if (width < 1000) {
        Add(args, {u" -me_range 16 -bf 2 -trellis 0"});
        if (!fast) {
            Add(args, {u" -me_method hex"});
        }
        return;
    }
    if (width < 1500) {
        Add(args, {u" -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 -mixed-refs 0 -8x8dct 0"});
    } else {
        Add(args, {u" -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 -mixed-refs 1 -8x8dct 1"});
    }
    if (!fast) {
        // The exhaustive search. Current builds of the converter refuse its old name "full".
        Add(args, {u" -me_method esa"});
    }
}

// The codec tail of the classic panels; false for a keyword they do not know.
bool AddCodecTail(ArgumentList& args, const PanelValues& panel)
{
    const QString codec = Text(panel.csCodec);
    if (KeywordEquals(codec, u"MPEG2")) {
        Add(args, {u" -vcodec mpeg2video"});
        if (!Checked(panel.bProgressiv)) {
            Add(args, {u" -flags +ilme+ildct"});
        }
    } else if (KeywordEquals(codec, u"VP8")) {
        Add(args, {u" -vcodec libvpx"});
        if (AudioOn(panel)) {
            Add(args, {u" -acodec libvorbis"});
        }
    } else if (KeywordEquals(codec, u"mp4")) {
        Add(args, {u" -vcodec libx264"});
        const int audioType = Mp4AudioType(panel);
        if (audioType == 0) {
            Add(args, {u" -acodec ac3"});
        } else if (audioType == 1) {
            Add(args, {u" -acodec aac"});
        }
        Add(args, {u" -movflags faststart"});
    } else if (KeywordEquals(codec, u"FLV")) {
        Add(args, {u" -flags +mv4+aic", u" -vcodec flv", u" -f flv", u" -acodec libmp3lame", u" -ac 2"});
    } else if (KeywordEquals(codec, u"WAV") || KeywordEquals(codec, u"MP3")) {
        Add(args, {u" -vn"});
    } else if (KeywordEquals(codec, u"JPG")) {
        Add(args, {u" -f image2 -c:v mjpeg"});
    } else if (KeywordEquals(codec, u"PNG")) {
        Add(args, {u" -f image2 -c:v png"});
    } else if (KeywordEquals(codec, u"BMP")) {
        Add(args, {u" -f image2 -c:v bmp"});
    } else if (KeywordEquals(codec, u"OPUS")) {
        Add(args, {u" -vn -acodec libopus"});
    } else if (KeywordEquals(codec, u"FLAC")) {
        Add(args, {u" -vn -acodec flac"});
    } else {
        return false;
    }
    return true;
}

// Panels 109 and 143; false for a keyword they do not know.
bool AddClassic(ArgumentList& args, const PanelValues& panel, int threads)
{
    const QString codec = Text(panel.csCodec);
    const bool flv = KeywordEquals(codec, u"FLV");
    if (!(flv && threads == 0)) {
        Add(args, {u" -threads ", Int(threads)});
    }
    if (VideoOn(panel)) {
        const double bitrateValue = Decimal(panel.csBitrate);
        const QString bitrate = Fixed2(bitrateValue);
        if (KeywordEquals(codec, u"mp4")) {
            AddH264Video(args, panel);
        } else if (KeywordEquals(codec, u"VP8")) {
            const int mode = Selected(panel.nModusVp8);
            if (mode == mode143::kConstantQuality) {
                Add(args, {u" -crf ", Int(Whole(panel.csCRFVp8)), u" -qmin ", Int(Whole(panel.csQMin)), u" -qmax ",
                           Int(Whole(panel.csQMax))});
            } else if (mode == mode143::kConstantBitrate) {
                Add(args, {u" -minrate ", bitrate, u"K -maxrate ", bitrate, u"K"});
            }
        } else {
            Add(args, {u" -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2"});
            if (!flv) {
                Add(args, {u" -bf 2 -bufsize ", Int(WholePart(bitrateValue)), u"K -minrate ", bitrate, u"K -maxrate ",
                           bitrate, u"K"});
            }
        }
        Add(args, {u" -vb ", bitrate, u"K"});
    }
    if (AudioOn(panel)) {
        Add(args,
            {u" -ab ", Fixed2(Decimal(panel.csAudioBitrate)), u"K -ar ", Fixed3(Decimal(panel.csSamplerate)), u"K"});
    }
    // Pictures are progressive already; and next to the series' "-filter_complex" the converter refuses a
    // "-filter:v" for the same stream.
    if (Checked(panel.bProgressiv) && !Checked(panel.bBildserie)) {
        Add(args, {u" -filter:v yadif"});
    }
    AddRange(args, panel);
    return AddCodecTail(args, panel);
}

} // namespace

BatchArguments BuildArguments(const PanelValues& panel, int threadCount)
{
    BatchArguments result;
    BatchCommand& command = result.command;
    command.bBildserie = Checked(panel.bBildserie) ? 1 : 0;
    command.crTransparent = panel.crTransparent.value_or(0);
    command.dFramerate = Decimal(panel.csFramerate);

    ArgumentList args;
    Add(args, {u" -y"});
    if (IsExtended(panel)) {
        AddExtended(args, panel, threadCount);
    } else if (!AddClassic(args, panel, threadCount)) {
        platform::ShowMessageBox(platform::LoadString(IDS_CODEC_REFUSED));
        return result;
    }
    result.bAccepted = true;
    command.arguments = std::move(args);
    return result;
}
