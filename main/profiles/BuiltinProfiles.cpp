// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/BuiltinProfiles.h"

#include "main/profiles/CodecLists.h"
#include "main/profiles/ProfileGroups.h"
#include "main/profiles/RateModes.h"

namespace {

// The columns of the table that most rows fill.
struct Common
{
    // Rows fill Common positionally in declaration order: name, group, dialog, codec, extension,
    // width, height, bitrate, frame rate, audio bitrate, sample rate, video, audio. Integers
    // convert silently to the double fields, so reordering these members would move every row's
    // values without any compiler error.
    const char16_t* name;
    std::int32_t gruppe;
    // Copied to nDialog. AssignCodecLists gives codec lists only to records whose dialog is
    // kDialogExtended.
    std::int32_t dialog;
    const char16_t* codec;
    // Extension without the dot. An empty extension, as in the rename row, adds no "." to output
    // paths.
    const char16_t* ext;
    std::int32_t breite;
    std::int32_t hoehe;
    // Kept as given in the row, for example 30000 in the first MPEG2 row.
    double bitrate;
    // A frame rate of 0 is used by the rows of today's formats and the hardware rows.
    double framerate;
    double audioBitrate;
    // Sample rates are given as 48, 44.1 or 11.025 in the rows, which is why this is a double.
    double samplerate;
    // Copied to bVideo and bAudio. A profile with both at 0, like the picture rows, gets the
    // "_%04d" pattern in ComposeOutputPath.
    std::int32_t video;
    std::int32_t audio;
};

// The fields a row names besides; everything left out is 0.
struct Other
{
    // The rows build Other with designated initializers, which C++ requires in declaration order.
    // The helper functions below therefore list the fields in this same order.
    std::int32_t nFlags = 0;
    std::int32_t bProgressiv = 0;
    std::int32_t nLevel = 0;
    std::int32_t bSchnell = 0;
    std::uint8_t cAudioTyp = 0;
    std::int32_t nFrameanzahl = 0;
    std::int32_t nStartposition = 0;
    std::int32_t nModus = 0;
    // Used together with nModus, for example CRF 40 with nModus 2 in WebmExtended.
    std::uint8_t cCRF = 0;
    std::uint8_t cQMin = 0;
    std::uint8_t cQMax = 0;
    // These point to zero-terminated lists such as g_mp4VideoCodecs. Null means the row has no
    // codec lists.
    const CODEC_ENTRY* pVideoCodecs = nullptr;
    const CODEC_ENTRY* pAudioCodecs = nullptr;
    // Indices into those lists. For example, cAudioCodec 2 in g_mp4AudioCodecs is the "aac" entry,
    // and 3 in g_mkvAudioCodecs is "libopus".
    std::uint8_t cVideoCodec = 0;
    std::uint8_t cAudioCodec = 0;
};

// Copies at most N - 1 characters and fills the rest with zeros, so the field always ends with a
// terminator. Traced with N = 4, "mpeg" gives "mpe" and a terminator. Being constexpr lets the
// whole table be built at compile time.
template <std::size_t N> constexpr void Copy(char16_t (&field)[N], const char16_t* text)
{
    std::size_t i = 0;
    for (; i + 1 < N && text[i] != u'\0'; ++i) {
        field[i] = text[i];
    }
    for (; i < N; ++i) {
        field[i] = u'\0';
    }
}

constexpr CODECS_DATEN Row(const Common& c, const Other& o = {})
{
    // Value-initializing sets every field to zero first, including any field not assigned below.
    CODECS_DATEN r{};
    Copy(r.szName, c.name);
    // bIntern is 1 on every row made here. nLaenge, bBildserie and crTransparent are the same for
    // all rows and come from no argument.
    r.bIntern = 1;
    r.nDialog = c.dialog;
    Copy(r.szCodec, c.codec);
    Copy(r.szExt, c.ext);
    r.nBreite = c.breite;
    r.nHoehe = c.hoehe;
    r.dBitrate = c.bitrate;
    r.dFramerate = c.framerate;
    r.bProgressiv = o.bProgressiv;
    r.dAudioBitrate = c.audioBitrate;
    r.dSamplerate = c.samplerate;
    r.bVideo = c.video;
    r.bAudio = c.audio;
    r.nFrameanzahl = o.nFrameanzahl;
    r.nStartposition = o.nStartposition;
    r.nLaenge = 0;
    r.nLevel = o.nLevel;
    r.nFlags = o.nFlags;
    r.bSchnell = o.bSchnell;
    r.cAudioTyp = o.cAudioTyp;
    r.nModus = o.nModus;
    r.cCRF = o.cCRF;
    r.cQMin = o.cQMin;
    r.cQMax = o.cQMax;
    r.crTransparent = kColorGreen;
    r.bBildserie = 0;
    r.pVideoCodecs = o.pVideoCodecs;
    r.pAudioCodecs = o.pAudioCodecs;
    r.cVideoCodec = o.cVideoCodec;
    r.cAudioCodec = o.cAudioCodec;
    // The group comes from Common even though it is the last field written.
    r.nGruppe = c.gruppe;
    return r;
}

// MP4 rows of the H.264 family: level, fast conversion, AAC.
constexpr Other Mp4Fast(std::int32_t level)
{
    // Mp4Fast(51) sets level 51, bSchnell 1 and cAudioTyp 1. It leaves no codec lists, so these
    // rows have null list pointers.
    return Other{.nLevel = level, .bSchnell = 1, .cAudioTyp = 1};
}

// The same with the MP4 lists of the extended panel: H.264 video and AAC audio.
constexpr Other Mp4Extended(std::int32_t level)
{
    // cAudioCodec 2 selects "aac" in g_mp4AudioCodecs, which matches the AAC of the row names.
    return Other{.nLevel = level,
                 .bSchnell = 1,
                 .cAudioTyp = 1,
                 .pVideoCodecs = g_mp4VideoCodecs,
                 .pAudioCodecs = g_mp4AudioCodecs,
                 .cVideoCodec = 0,
                 .cAudioCodec = 2};
}

// WebM rows of the extended panel: constant quality 40, VP9 video and Vorbis audio.
constexpr Other WebmExtended()
{
    // cAudioCodec 1 is "libvorbis" in g_webmAudioCodecs. cQMin 4 and cQMax 63 match the general
    // CRF range in CodecLists.
    return Other{.bSchnell = 1,
                 .cAudioTyp = 1,
                 .nModus = 2,
                 .cCRF = 40,
                 .cQMin = 4,
                 .cQMax = 63,
                 .pVideoCodecs = g_webmVideoCodecs,
                 .pAudioCodecs = g_webmAudioCodecs,
                 .cVideoCodec = 1,
                 .cAudioCodec = 1};
}

constexpr Other OnePicture()
{
    // Used only by the rows that take a single picture; every other row keeps both values at 0.
    return Other{.nFrameanzahl = 1, .nStartposition = 1};
}

// A profile of today's formats in the extended panel: constant quality where it converts.
constexpr Other Current(const CODEC_ENTRY* video, const CODEC_ENTRY* audio, std::uint8_t videoCodec,
                        std::uint8_t audioCodec, std::uint8_t crf)
{
    // A crf of 0, as in the copy row and the hardware rows, leaves nModus at 0 with no rate mode.
    // Any other value selects constant quality with that CRF, for example 28 for the H.265 row.
    return Other{.nModus = crf > 0 ? mode144::kConstantQuality : 0,
                 .cCRF = crf,
                 .pVideoCodecs = video,
                 .pAudioCodecs = audio,
                 .cVideoCodec = videoCodec,
                 .cAudioCodec = audioCodec};
}

// H.264 by constant quality in MP4 with AAC; the flag says that its rate mode holds for x264.
constexpr Other X264Quality(std::uint8_t crf)
{
    // MP4 lists with video index 0 and audio index 2 ("aac").
    Other other = Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 0, 2, crf);
    // Current leaves nFlags at 0, so this assignment is the row's only flag.
    other.nFlags = kFlagX264RateMode;
    return other;
}

// One array, so that both tables can be listed together; the description's 31 rows come first.
constexpr CODECS_DATEN g_builtinProfiles[kBuiltinProfileCount + kCurrentFormatProfileCount + kHardwareProfileCount] = {
    // 1
    Row({u"**********  Keine Konvertierung, Dateien werden umbenannt (Rename)  **********", 0, 135, u"", u"", 0, 0, 0,
         0, 0, 0, 0, 0},
        Other{.nFlags = kFlagRename}),
    // 2 - 4
    Row({u"MPEG2 1920x1080 sehr gute Qualität (30000 kBit pro Sekunde)", 0, 109, u"MPEG2", u"mpg", 1920, 1080, 30000,
         25, 384, 48, 1, 1}),
    Row({u"MPEG2 1920x1080 gute Qualität (15000 kBit pro Sekunde)", 0, 109, u"MPEG2", u"mpg", 1920, 1080, 15000, 25,
         384, 48, 1, 1}),
    Row({u"MPEG2 1920x1080 sehr gute Qualität, progressiv, (30000 kBit pro Sekunde)", 0, 109, u"MPEG2", u"mpg", 1920,
         1080, 30000, 25, 384, 48, 1, 1},
        Other{.bProgressiv = 1}),
    // 5 - 7
    Row({u"MP4 1920x1080 gute Qualität (15000 kBit, 50 fps)", 0, 109, u"MP4", u"mp4", 1920, 1080, 15000, 50, 384, 48, 1,
         1},
        Other{.nLevel = 51}),
    Row({u"MP4 1920x1080 für Internet gross (8000 kBit, 50 fps)", 0, 109, u"MP4", u"mp4", 1920, 1080, 8000, 50, 384, 48,
         1, 1},
        Mp4Fast(51)),
    Row({u"MP4 1920x1080 für Internet gross (8000 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 1920, 1080, 8000, 25, 384, 48,
         1, 1},
        Mp4Fast(51)),
    // 8 - 11
    Row({u"MP4 1920x1080 für Internet gross (8000 kBit, 25 fps) Ex", 1, 144, u"MP4", u"mp4", 1920, 1080, 8000, 25, 384,
         48, 1, 1},
        Mp4Extended(51)),
    Row({u"MP4 1920x1080 für Internet gross (16000 kBit, 25 fps) Ex", 0, 144, u"MP4", u"mp4", 1920, 1080, 16000, 25,
         384, 48, 1, 1},
        Mp4Extended(51)),
    Row({u"MP4 3840x2160 4K (20000 kBit, 50 fps) Ex", 64, 144, u"MP4", u"mp4", 3840, 2160, 20000, 50, 384, 48, 1, 1},
        Mp4Extended(51)),
    Row({u"MP4 3840x2160 4K (20000 kBit, 25 fps) Ex", 64, 144, u"MP4", u"mp4", 3840, 2160, 20000, 25, 384, 48, 1, 1},
        Mp4Extended(51)),
    // 12 - 16
    Row({u"MP4 576x324 für Internet klein (500 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 576, 324, 500, 25, 96, 48, 1, 1},
        Mp4Fast(31)),
    Row({u"MP4 640x360 für Internet klein (700 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 640, 360, 700, 25, 96, 48, 1, 1},
        Mp4Fast(31)),
    Row({u"MP4 640x360 für Internet klein (700 kBit, 25 fps) Ex", 1, 144, u"MP4", u"mp4", 640, 360, 700, 25, 96, 48, 1,
         1},
        Mp4Extended(31)),
    Row({u"MP4 1280x720 für Internet mittel (3000 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 1280, 720, 3000, 25, 128, 48,
         1, 1},
        Mp4Fast(51)),
    Row({u"MP4 1280x720 für Internet mittel (3000 kBit, 25 fps) Ex", 1, 144, u"MP4", u"mp4", 1280, 720, 3000, 25, 128,
         48, 1, 1},
        Mp4Extended(51)),
    // 17 - 20
    Row({u"WebM 640x360 für Internet klein (700 kBit, 25 fps)", 0, 143, u"VP8", u"webm", 640, 360, 700, 25, 64, 48, 1,
         1},
        Other{.bSchnell = 1, .cAudioTyp = 1, .nModus = 2, .cCRF = 10, .cQMin = 4, .cQMax = 63}),
    Row({u"WebM 640x360 für Internet (CRF=40, 700 kBit, 25 fps) Ex", 8, 144, u"VP9", u"webm", 640, 360, 700, 25, 96, 48,
         1, 1},
        WebmExtended()),
    Row({u"WebM 1280x720 für Internet (CRF=40, 1000 kBit, 25 fps) Ex", 8, 144, u"VP9", u"webm", 1280, 720, 1000, 25,
         128, 48, 1, 1},
        WebmExtended()),
    Row({u"WebM 1920x1080 für Internet (CRF=40, 2000 kBit, 25 fps) Ex", 8, 144, u"VP9", u"webm", 1920, 1080, 2000, 25,
         256, 48, 1, 1},
        WebmExtended()),
    // 21 - 24
    Row({u"FLV 1920x1080 gute Qualität", 0, 109, u"FLV", u"flv", 1920, 1080, 15000, 25, 384, 44.1, 1, 1}),
    Row({u"FLV 576x324 für Internet klein", 0, 109, u"FLV", u"flv", 576, 324, 500, 25, 64, 11.025, 1, 1}),
    Row({u"WAV (nur Audio)", 4, 109, u"WAV", u"wav", 0, 0, 0, 0, 384, 48, 0, 1}),
    Row({u"MP3 (nur Audio)", 4, 109, u"MP3", u"mp3", 0, 0, 0, 0, 192, 48, 0, 1}),
    // 25 - 31
    Row({u"JPG alle Einzelbilder", 2, 109, u"JPG", u"jpg", 0, 0, 0, 0, 0, 0, 0, 0}),
    Row({u"JPG 1 Einzelbild nach 1 Sekunde", 2, 109, u"JPG", u"jpg", 0, 0, 0, 1, 0, 0, 0, 0}, OnePicture()),
    Row({u"JPG 1 Einzelbild nach 1 Sekunde (640x360)", 3, 109, u"JPG", u"jpg", 640, 360, 0, 1, 0, 0, 0, 0},
        OnePicture()),
    Row({u"PNG alle Einzelbilder", 2, 109, u"PNG", u"png", 0, 0, 0, 0, 0, 0, 0, 0}),
    Row({u"PNG 1 Einzelbild nach 1 Sekunde", 2, 109, u"PNG", u"png", 0, 0, 0, 1, 0, 0, 0, 0}, OnePicture()),
    Row({u"BMP alle Einzelbilder", 2, 109, u"BMP", u"bmp", 0, 0, 0, 0, 0, 0, 0, 0}),
    Row({u"BMP 1 Einzelbild nach 1 Sekunde", 2, 109, u"BMP", u"bmp", 0, 0, 0, 1, 0, 0, 0, 0}, OnePicture()),
    // Today's formats, at the frame rate of the input; H.264, H.265 and AV1 by constant quality.
    Row({u"MP4 H.265 1920x1080 konstante Qualität (CRF=28)", group::kCurrent, 144, u"H265", u"mp4", 1920, 1080, 8000, 0,
         192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 1, 2, 28)),
    Row({u"MKV AV1 1920x1080 konstante Qualität (CRF=35)", group::kCurrent, 144, u"AV1", u"mkv", 1920, 1080, 6000, 0,
         128, 48, 1, 1},
        Current(g_mkvVideoCodecs, g_mkvAudioCodecs, 2, 3, 35)),
    Row({u"WebM AV1 1280x720 für Internet (CRF=38)", group::kCurrent, 144, u"AV1", u"webm", 1280, 720, 2000, 0, 96, 48,
         1, 1},
        Current(g_webmVideoCodecs, g_webmAudioCodecs, 3, 2, 38)),
    Row({u"MKV Kopieren (Video und Audio werden nicht neu kodiert)", group::kCurrent, 144, u"Kopieren", u"mkv", 0, 0, 0,
         0, 192, 48, 1, 1},
        Current(g_mkvVideoCodecs, g_mkvAudioCodecs, 4, 6, 0)),
    Row({u"Opus (nur Audio)", group::kCurrent, 109, u"OPUS", u"opus", 0, 0, 0, 0, 128, 48, 0, 1}),
    Row({u"FLAC (nur Audio)", group::kCurrent, 109, u"FLAC", u"flac", 0, 0, 0, 0, 0, 48, 0, 1}),
    Row({u"MP4 H.264 1920x1080 konstante Qualität (CRF=23)", group::kCurrent, 144, u"H264", u"mp4", 1920, 1080, 8000, 0,
         192, 48, 1, 1},
        X264Quality(23)),
    // The graphics card's encoders, by bitrate (their own quality scales differ from card to card); listed only
    // where the encoder works. H.264 and H.265 in MP4 with AAC, AV1 in Matroska with Opus.
    Row({u"MP4 H.264 1920x1080 Grafikkarte VAAPI (8000 kBit)", group::kCurrent, 144, u"H264", u"mp4", 1920, 1080, 8000,
         0, 192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 4, 2, 0)),
    Row({u"MP4 H.264 1920x1080 Grafikkarte NVENC (8000 kBit)", group::kCurrent, 144, u"H264", u"mp4", 1920, 1080, 8000,
         0, 192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 5, 2, 0)),
    Row({u"MP4 H.264 1920x1080 Grafikkarte QSV (8000 kBit)", group::kCurrent, 144, u"H264", u"mp4", 1920, 1080, 8000, 0,
         192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 6, 2, 0)),
    Row({u"MP4 H.265 1920x1080 Grafikkarte VAAPI (5000 kBit)", group::kCurrent, 144, u"H265", u"mp4", 1920, 1080, 5000,
         0, 192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 7, 2, 0)),
    Row({u"MP4 H.265 1920x1080 Grafikkarte NVENC (5000 kBit)", group::kCurrent, 144, u"H265", u"mp4", 1920, 1080, 5000,
         0, 192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 8, 2, 0)),
    Row({u"MP4 H.265 1920x1080 Grafikkarte QSV (5000 kBit)", group::kCurrent, 144, u"H265", u"mp4", 1920, 1080, 5000, 0,
         192, 48, 1, 1},
        Current(g_mp4VideoCodecs, g_mp4AudioCodecs, 9, 2, 0)),
    Row({u"MKV AV1 1920x1080 Grafikkarte VAAPI (4000 kBit)", group::kCurrent, 144, u"AV1", u"mkv", 1920, 1080, 4000, 0,
         128, 48, 1, 1},
        Current(g_mkvVideoCodecs, g_mkvAudioCodecs, 11, 3, 0)),
    Row({u"MKV AV1 1920x1080 Grafikkarte NVENC (4000 kBit)", group::kCurrent, 144, u"AV1", u"mkv", 1920, 1080, 4000, 0,
         128, 48, 1, 1},
        Current(g_mkvVideoCodecs, g_mkvAudioCodecs, 12, 3, 0)),
    Row({u"MKV AV1 1920x1080 Grafikkarte QSV (4000 kBit)", group::kCurrent, 144, u"AV1", u"mkv", 1920, 1080, 4000, 0,
         128, 48, 1, 1},
        Current(g_mkvVideoCodecs, g_mkvAudioCodecs, 13, 3, 0)),
};

} // namespace

std::span<const CODECS_DATEN, kBuiltinProfileCount> BuiltinProfiles()
{
    // The first 31 entries of the one array. The fixed extent matches the count passed, so the
    // span is exactly the rename row and the older rows.
    return std::span<const CODECS_DATEN, kBuiltinProfileCount>(g_builtinProfiles, kBuiltinProfileCount);
}

std::span<const CODECS_DATEN, kCurrentFormatProfileCount> CurrentFormatProfiles()
{
    // Starts at index 31 and spans the 7 rows of today's formats.
    return std::span<const CODECS_DATEN, kCurrentFormatProfileCount>(g_builtinProfiles + kBuiltinProfileCount,
                                                                     kCurrentFormatProfileCount);
}

std::span<const CODECS_DATEN, kHardwareProfileCount> HardwareProfiles()
{
    // Starts at index 38, after both earlier tables, and spans the 9 hardware rows.
    return std::span<const CODECS_DATEN, kHardwareProfileCount>(
        g_builtinProfiles + kBuiltinProfileCount + kCurrentFormatProfileCount, kHardwareProfileCount);
}

std::span<const CODECS_DATEN> AllBuiltinProfiles()
{
    // The array converts to a span of all 47 rows in table order.
    return g_builtinProfiles;
}
