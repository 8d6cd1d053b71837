#include "main/engine/command/ArgumentBuilder.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/RateModes.h"
#include "resources/MainIds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

constexpr int kAudioTypeNone = -1;

// The values the builder works with, read from the panel once.
struct Inputs
{
    int panel = 0;
    QString codec;
    QString ext;
    int frames = 0;
    int start = 0;
    int length = 0;
    int width = 0;
    int height = 0;
    double framerate = 0;
    bool progressive = false;
    bool imageSeries = false;
    bool fast = false;
    bool video = true;
    bool audio = true;
    double bitrate = 0;
    int level = 0;
    int mode = 0;
    int crf = 0;
    int qmin = 0;
    int qmax = 0;
    double audioBitrate = 0;
    double samplerate = 0;
    int audioType = 0; // 0 AC-3, 1 AAC, kAudioTypeNone
    QString videoCodec;
    QString audioCodec;
    int threads = 0;
};

Inputs ReadInputs(const PanelValues& panel, int threadCount)
{
    auto whole = [&](int id) { return platform::ReadLeadingInt(panel.texts.value(id)); };
    auto decimal = [&](int id) { return platform::ReadLeadingDouble(panel.texts.value(id)); };
    auto checked = [&](int id, bool fallback) { return panel.checks.value(id, fallback); };
    auto selected = [&](int id) { return panel.selectedValues.value(id, 0); };

    Inputs in;
    in.panel = panel.nPanelId;
    in.codec = panel.texts.value(IDC_CODEC);
    in.ext = panel.texts.value(IDC_EXTENSION);
    in.frames = whole(IDC_FRAME_COUNT);
    in.start = whole(IDC_START_POSITION);
    in.length = whole(IDC_LENGTH);
    in.width = whole(IDC_WIDTH);
    in.height = whole(IDC_HEIGHT);
    in.framerate = decimal(IDC_FRAMERATE);
    in.progressive = checked(IDC_PROGRESSIVE, false);
    in.imageSeries = checked(IDC_IMAGE_SERIES, false);
    in.fast = checked(IDC_FAST, false);
    in.video = checked(IDC_VIDEO, true);
    in.audio = checked(IDC_AUDIO, true);
    const bool extended = in.panel == kDialogExtended;
    if (extended) {
        // The extended panel always writes video, and audio exactly when an audio codec is chosen.
        in.video = true;
        in.audio = !panel.codecNames.value(IDC_AUDIO_CODEC).isEmpty();
    }
    if (in.video) {
        in.bitrate = decimal(IDC_BITRATE);
        in.level = selected(IDC_LEVEL);
        in.mode = selected(extended ? IDC_MODE_144 : IDC_MODE_143);
        in.crf = whole(extended ? IDC_CRF_144 : IDC_CRF_143);
        in.qmin = whole(IDC_QMIN);
        in.qmax = whole(IDC_QMAX);
    }
    if (in.audio) {
        in.audioBitrate = decimal(IDC_AUDIO_BITRATE);
        in.samplerate = decimal(IDC_SAMPLERATE);
        if (panel.checks.contains(IDC_AUDIO_AC3) || panel.checks.contains(IDC_AUDIO_AAC)) {
            in.audioType = checked(IDC_AUDIO_AC3, false) ? 0 : checked(IDC_AUDIO_AAC, false) ? 1 : kAudioTypeNone;
        }
    }
    in.videoCodec = panel.codecNames.value(IDC_VIDEO_CODEC);
    in.audioCodec = panel.codecNames.value(IDC_AUDIO_CODEC);
    in.threads = threadCount;
    return in;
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

// Appends the pieces of one or more fragments in order.
void Add(QString& args, std::initializer_list<QStringView> pieces)
{
    for (QStringView piece : pieces) {
        args += piece;
    }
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

// Frame count, start, length, frame rate and size: each only when greater than 0.
void AddRange(QString& args, const Inputs& in)
{
    if (in.frames > 0) {
        Add(args, {u" -vframes ", Int(in.frames)});
    }
    if (in.start > 0) {
        Add(args, {u" -ss ", Int(in.start)});
    }
    if (in.length > 0) {
        Add(args, {u" -t ", Int(in.length)});
    }
    if (in.framerate > 0) {
        Add(args, {u" -r ", Fixed2(in.framerate)});
    }
    if (in.width > 0 && in.height > 0) {
        Add(args, {u" -s ", Int(in.width), u"x", Int(in.height)});
    }
}

// Panel 144.
void AddExtended(QString& args, const Inputs& in)
{
    Add(args, {u" -threads ", Int(in.threads)});

    const QString bitrate = Fixed2(in.bitrate);
    if (KeywordEquals(in.ext, u"webm")) {
        switch (in.mode) {
        case mode144::kVariableBitrate:
            Add(args, {u" -vb ", bitrate, u"K"});
            break;
        case mode144::kConstantQuality:
            Add(args, {u" -crf ", Int(in.crf), u" -vb 0"});
            break;
        case mode144::kConstrainedQuality:
            Add(args, {u" -crf ", Int(in.crf), u" -vb ", bitrate, u"K"});
            break;
        case mode144::kConstantBitrate:
            Add(args, {u" -vb ", bitrate, u"K -minrate ", bitrate, u"K -maxrate ", bitrate, u"K"});
            break;
        default:
            break;
        }
    } else {
        Add(args, {u" -vb ", bitrate, u"K"});
    }

    Add(args, {u" -vcodec ", in.videoCodec});
    AddRange(args, in);

    if (in.audio) {
        Add(args,
            {u" -acodec ", in.audioCodec, u" -ab ", Fixed2(in.audioBitrate), u"K -ar ", Fixed3(in.samplerate), u"K"});
    } else {
        Add(args, {u" -an"});
    }
    if (KeywordEquals(in.ext, u"mp4")) {
        Add(args, {u" -movflags faststart"});
    }
}

// The H.264 video block of panel 109.
void AddH264Video(QString& args, const Inputs& in)
{
    Add(args, {u" -level ", Int(in.level), u" -bt 144K", u" -coder 1", u" -flags +loop", u" -cmp chroma",
               u" -partitions +parti8x8+parti4x4+partp8x8+partb8x8",
               u" -subq 7 -keyint_min 25 -sc_threshold 40 -i_qfactor 0.71 -b_strategy 1 -qcomp 0.6 -qmin 10"
               u" -qmax 51 -qdiff 4",
               u" -f mp4"});
    if (in.width < 1000) {
        Add(args, {u" -me_range 16 -bf 2 -trellis 0"});
        if (!in.fast) {
            Add(args, {u" -me_method hex"});
        }
        return;
    }
    if (in.width < 1500) {
        Add(args, {u" -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 -mixed-refs 0 -8x8dct 0"});
    } else {
        Add(args, {u" -me_range 23 -bf 16 -bidir_refine 1  -trellis 1 -weightb 1 -mixed-refs 1 -8x8dct 1"});
    }
    if (!in.fast) {
        // The exhaustive search. Current builds of the converter refuse its old name "full".
        Add(args, {u" -me_method esa"});
    }
}

// The codec tail of the classic panels; false for a keyword they do not know.
bool AddCodecTail(QString& args, const Inputs& in)
{
    const QStringView codec = in.codec;
    if (KeywordEquals(codec, u"MPEG2")) {
        Add(args, {u" -vcodec mpeg2video"});
        if (!in.progressive) {
            Add(args, {u" -flags +ilme+ildct"});
        }
    } else if (KeywordEquals(codec, u"VP8")) {
        Add(args, {u" -vcodec libvpx"});
        if (in.audio) {
            Add(args, {u" -acodec libvorbis"});
        }
    } else if (KeywordEquals(codec, u"mp4")) {
        Add(args, {u" -vcodec libx264"});
        if (in.audioType == 0) {
            Add(args, {u" -acodec ac3"});
        } else if (in.audioType == 1) {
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
    } else {
        return false;
    }
    return true;
}

// Panels 109 and 143; false for a keyword they do not know.
bool AddClassic(QString& args, const Inputs& in)
{
    const bool flv = KeywordEquals(in.codec, u"FLV");
    if (!(flv && in.threads == 0)) {
        Add(args, {u" -threads ", Int(in.threads)});
    }
    if (in.video) {
        const QString bitrate = Fixed2(in.bitrate);
        if (KeywordEquals(in.codec, u"mp4")) {
            AddH264Video(args, in);
        } else if (KeywordEquals(in.codec, u"VP8")) {
            if (in.mode == mode143::kConstantQuality) {
                Add(args, {u" -crf ", Int(in.crf), u" -qmin ", Int(in.qmin), u" -qmax ", Int(in.qmax)});
            } else if (in.mode == mode143::kConstantBitrate) {
                Add(args, {u" -minrate ", bitrate, u"K -maxrate ", bitrate, u"K"});
            }
        } else {
            Add(args, {u" -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2"});
            if (!flv) {
                Add(args, {u" -bf 2 -bufsize ", Int(WholePart(in.bitrate)), u"K -minrate ", bitrate, u"K -maxrate ",
                           bitrate, u"K"});
            }
        }
        Add(args, {u" -vb ", bitrate, u"K"});
    }
    if (in.audio) {
        Add(args, {u" -ab ", Fixed2(in.audioBitrate), u"K -ar ", Fixed3(in.samplerate), u"K"});
    }
    // Pictures are progressive already; and next to the series' "-filter_complex" the converter refuses a
    // "-filter:v" for the same stream.
    if (in.progressive && !in.imageSeries) {
        Add(args, {u" -filter:v yadif"});
    }
    AddRange(args, in);
    return AddCodecTail(args, in);
}

} // namespace

BatchArguments BuildArguments(const PanelValues& panel, int threadCount)
{
    const Inputs in = ReadInputs(panel, threadCount);

    BatchArguments result;
    result.bBildserie = panel.checks.value(IDC_IMAGE_SERIES, false) ? 1 : 0;
    result.crTransparent = panel.crTransparent;
    result.dFramerate = in.framerate;

    QString args = QStringLiteral(" -y");
    if (in.panel == kDialogExtended) {
        AddExtended(args, in);
    } else if (!AddClassic(args, in)) {
        platform::ShowMessageBox(platform::LoadString(IDS_CODEC_REFUSED));
        return result;
    }
    result.bAccepted = true;
    result.csArguments = args;
    return result;
}
