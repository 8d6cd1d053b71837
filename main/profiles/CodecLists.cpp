#include "main/profiles/CodecLists.h"

#include "main/profiles/CodecsDaten.h"
#include "main/profiles/Keyword.h"

namespace {

constexpr const char16_t* kHintNoAudio = u"Es wird kein Audio ausgegeben";
constexpr const char16_t* kHintCopyVideo = u"Video wird von der Quelldatei kopiert und nicht neu kodiert.\n"
                                           u"Breite,Höhe,Bitrate und Framerate werden ignoriert.";
constexpr const char16_t* kHintCopyAudio = u"Audio wird von der Quelldatei kopiert und nicht neu kodiert.\n"
                                           u"Bitrate und Samplerate werden ignoriert.";
constexpr const char16_t* kHintAv1 = u"Codec ist AV1 (SVT-AV1), kleinere Dateien als H.265 bei gleicher Qualität,\n"
                                     u"die Konvertierung dauert jedoch länger";
// The graphics card's encoders: offered only where a test encode worked; they take the bitrate alone.
#define KX_HW_HINT(format, api)                                                                                        \
    u"Codec ist " format u" der Grafikkarte über " api u".\nEs wird nur die Bitrate verwendet."
constexpr const char16_t* kHintH264Vaapi = KX_HW_HINT(u"H.264", u"VAAPI (Intel, AMD)");
constexpr const char16_t* kHintH264Nvenc = KX_HW_HINT(u"H.264", u"NVENC (NVIDIA)");
constexpr const char16_t* kHintH264Qsv = KX_HW_HINT(u"H.264", u"Quick Sync (Intel)");
constexpr const char16_t* kHintHevcVaapi = KX_HW_HINT(u"H.265", u"VAAPI (Intel, AMD)");
constexpr const char16_t* kHintHevcNvenc = KX_HW_HINT(u"H.265", u"NVENC (NVIDIA)");
constexpr const char16_t* kHintHevcQsv = KX_HW_HINT(u"H.265", u"Quick Sync (Intel)");
constexpr const char16_t* kHintAv1Vaapi = KX_HW_HINT(u"AV1", u"VAAPI (Intel, AMD)");
constexpr const char16_t* kHintAv1Nvenc = KX_HW_HINT(u"AV1", u"NVENC (NVIDIA)");
constexpr const char16_t* kHintAv1Qsv = KX_HW_HINT(u"AV1", u"Quick Sync (Intel)");
#undef KX_HW_HINT
constexpr const char16_t* kHintOpus = u"Codec ist Opus, Audio Samplerate muß 48, 24, 16, 12 oder 8 kHz sein";

} // namespace

const CODEC_ENTRY g_mp4VideoCodecs[] = {
    {u"H264 / X264", u"libx264", u"Codec ist x264"},
    {u"H265 / X265", u"libx265", u"Codec ist x265"},
    {u"Kopieren", u"copy", kHintCopyVideo},
    // Appended after the entries that stored profiles refer to by index.
    {u"AV1 (SVT-AV1)", u"libsvtav1", kHintAv1},
    {u"H264 / VAAPI (Grafikkarte)", u"h264_vaapi", kHintH264Vaapi},
    {u"H264 / NVENC (Grafikkarte)", u"h264_nvenc", kHintH264Nvenc},
    {u"H264 / QSV (Grafikkarte)", u"h264_qsv", kHintH264Qsv},
    {u"H265 / VAAPI (Grafikkarte)", u"hevc_vaapi", kHintHevcVaapi},
    {u"H265 / NVENC (Grafikkarte)", u"hevc_nvenc", kHintHevcNvenc},
    {u"H265 / QSV (Grafikkarte)", u"hevc_qsv", kHintHevcQsv},
    {u"AV1 / VAAPI (Grafikkarte)", u"av1_vaapi", kHintAv1Vaapi},
    {u"AV1 / NVENC (Grafikkarte)", u"av1_nvenc", kHintAv1Nvenc},
    {u"AV1 / QSV (Grafikkarte)", u"av1_qsv", kHintAv1Qsv},
    {nullptr, nullptr, nullptr},
};

const CODEC_ENTRY g_mp4AudioCodecs[] = {
    {u"ohne Audio", u"", kHintNoAudio},
    {u"AC-3", u"ac3", u"Codec ist AC-3, Audio Bitrate muß >= 96 sein"},
    {u"AAC", u"aac", u"Codec ist AAC, Notwendig für Flash Wiedergabe"},
    {u"Kopieren", u"copy", kHintCopyAudio},
    // FLAC stays out: the MP4 muxer takes it only as an experiment.
    {u"Opus", u"libopus", kHintOpus},
    {nullptr, nullptr, nullptr},
};

const CODEC_ENTRY g_webmVideoCodecs[] = {
    {u"VP8", u"libvpx", u"Codec ist VP8 (VP9 liefert eine bessere Qualität als VP8)"},
    {u"VP9", u"libvpx-vp9", u"Codec ist VP9"},
    {u"Kopieren", u"copy", kHintCopyVideo},
    {u"AV1 (SVT-AV1)", u"libsvtav1", kHintAv1},
    {u"AV1 / VAAPI (Grafikkarte)", u"av1_vaapi", kHintAv1Vaapi},
    {u"AV1 / NVENC (Grafikkarte)", u"av1_nvenc", kHintAv1Nvenc},
    {u"AV1 / QSV (Grafikkarte)", u"av1_qsv", kHintAv1Qsv},
    {nullptr, nullptr, nullptr},
};

// WebM takes no further audio codec: Vorbis and Opus are all it allows.
const CODEC_ENTRY g_webmAudioCodecs[] = {
    {u"ohne Audio", u"", kHintNoAudio},
    {u"Vorbis", u"libvorbis", u"Codec ist Vorbis, Audio Bitrate muß >= 96 sein"},
    {u"Opus", u"libopus", u"Codec ist Opus"},
    {u"Kopieren", u"copy", kHintCopyAudio},
    {nullptr, nullptr, nullptr},
};

const CODEC_ENTRY g_mkvVideoCodecs[] = {
    {u"H264 / X264", u"libx264", u"Codec ist x264"},
    {u"H265 / X265", u"libx265", u"Codec ist x265"},
    {u"AV1 (SVT-AV1)", u"libsvtav1", kHintAv1},
    {u"VP9", u"libvpx-vp9", u"Codec ist VP9"},
    {u"Kopieren", u"copy", kHintCopyVideo},
    {u"H264 / VAAPI (Grafikkarte)", u"h264_vaapi", kHintH264Vaapi},
    {u"H264 / NVENC (Grafikkarte)", u"h264_nvenc", kHintH264Nvenc},
    {u"H264 / QSV (Grafikkarte)", u"h264_qsv", kHintH264Qsv},
    {u"H265 / VAAPI (Grafikkarte)", u"hevc_vaapi", kHintHevcVaapi},
    {u"H265 / NVENC (Grafikkarte)", u"hevc_nvenc", kHintHevcNvenc},
    {u"H265 / QSV (Grafikkarte)", u"hevc_qsv", kHintHevcQsv},
    {u"AV1 / VAAPI (Grafikkarte)", u"av1_vaapi", kHintAv1Vaapi},
    {u"AV1 / NVENC (Grafikkarte)", u"av1_nvenc", kHintAv1Nvenc},
    {u"AV1 / QSV (Grafikkarte)", u"av1_qsv", kHintAv1Qsv},
    {nullptr, nullptr, nullptr},
};

const CODEC_ENTRY g_mkvAudioCodecs[] = {
    {u"ohne Audio", u"", kHintNoAudio},
    {u"AAC", u"aac", u"Codec ist AAC"},
    {u"AC-3", u"ac3", u"Codec ist AC-3, Audio Bitrate muß >= 96 sein"},
    {u"Opus", u"libopus", kHintOpus},
    {u"FLAC", u"flac", u"Codec ist FLAC (verlustfrei), die Audio Bitrate wird ignoriert"},
    {u"Vorbis", u"libvorbis", u"Codec ist Vorbis, Audio Bitrate muß >= 96 sein"},
    {u"Kopieren", u"copy", kHintCopyAudio},
    {nullptr, nullptr, nullptr},
};

int CodecListCount(const CODEC_ENTRY* list)
{
    int count = 0;
    while (list != nullptr && list[count].pszDisplay != nullptr) {
        ++count;
    }
    return count;
}

const CODEC_ENTRY* CodecListEntry(const CODEC_ENTRY* list, int index)
{
    if (index < 0 || index >= CodecListCount(list)) {
        return nullptr;
    }
    return &list[index];
}

QString CodecNameAt(const CODEC_ENTRY* list, int index)
{
    const CODEC_ENTRY* entry = CodecListEntry(list, index);
    return entry != nullptr ? QString::fromUtf16(entry->pszCodecName) : QString();
}

bool CodecHasRateModes(QStringView codecName)
{
    return codecName == u"libx265" || codecName == u"libsvtav1";
}

const char16_t* FastPresetArguments(QStringView codecName)
{
    // x265's default is "medium"; SVT-AV1's is preset 10 of 0 (slowest) to 13.
    if (codecName == u"libx265") {
        return u" -preset veryfast";
    }
    if (codecName == u"libsvtav1") {
        return u" -preset 12";
    }
    return nullptr;
}

const char16_t* CrfHint(QStringView codecName)
{
    if (codecName == u"libx265") {
        return u"Qualitätswert (CRF) für H.265 im Bereich von 0 bis 51, üblich sind 18 bis 28.\n"
               u"Kleinere Werte erzeugen eine bessere Qualität.";
    }
    if (codecName == u"libsvtav1") {
        return u"Qualitätswert (CRF) für AV1 im Bereich von 1 bis 63, üblich sind 25 bis 40.\n"
               u"Kleinere Werte erzeugen eine bessere Qualität.";
    }
    return nullptr;
}

QString CodecModeHint(const QString& modeHint, QStringView codecName)
{
    QString hint = modeHint;
    if (codecName == u"libx265") {
        hint.replace(QStringLiteral("CRF=4 bis 63."), QStringLiteral("CRF=0 bis 51 (H.265)."));
    } else if (codecName == u"libsvtav1") {
        hint.replace(QStringLiteral("CRF=4 bis 63."), QStringLiteral("CRF=1 bis 63 (AV1)."));
    }
    return hint;
}

void AssignCodecLists(CODECS_DATEN& record)
{
    record.pVideoCodecs = nullptr;
    record.pAudioCodecs = nullptr;
    if (record.nDialog != kDialogExtended) {
        return;
    }
    const QString ext = TextOf(record.szExt);
    if (KeywordEquals(ext, u"webm")) {
        record.pVideoCodecs = g_webmVideoCodecs;
        record.pAudioCodecs = g_webmAudioCodecs;
    } else if (KeywordEquals(ext, u"mp4")) {
        record.pVideoCodecs = g_mp4VideoCodecs;
        record.pAudioCodecs = g_mp4AudioCodecs;
    } else if (KeywordEquals(ext, u"mkv")) {
        record.pVideoCodecs = g_mkvVideoCodecs;
        record.pAudioCodecs = g_mkvAudioCodecs;
    }
}
