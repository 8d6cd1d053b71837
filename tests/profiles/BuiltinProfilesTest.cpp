// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CodecLists.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Says which pair of shared codec lists a row points to, or none.
enum class Lists { None, Mp4, Webm };

// The fields of the last column.
struct Other
{
    // All fields default to 0 so a row's designated initializer names only the nonzero ones;
    // designators must follow this declaration order.
    int level = 0, schnell = 0, audioTyp = 0, flags = 0, progressiv = 0, frames = 0, start = 0, modus = 0;
    int crf = 0, qmin = 0, qmax = 0;
    // None means both list pointers are null.
    Lists lists = Lists::None;
    int videoCodec = 0, audioCodec = 0;
};

// The built-in table as users know it, row by row; fields a row does not name are 0.
struct Expected
{
    // Holds the columns in the order the rows list them; name, codec and extension are UTF-16 so
    // they can hold umlauts directly.
    const char16_t* name;
    int gruppe;
    int dialog;
    const char16_t* codec;
    const char16_t* ext;
    int breite, hoehe;
    // Compared with exact equality, so 44.1 and 11.025 must be the very same doubles the profiles
    // hold.
    double bitrate, framerate, audioBitrate, samplerate;
    // 1 when the profile has video or audio; audio-only rows have video 0 and image rows have both
    // 0.
    int video, audio;
    // Defaults to all zeros, so rows without a last column need not spell it out.
    Other other = {};
};

// clang-format off
const Expected kTable[] = {
    {u"**********  Keine Konvertierung, Dateien werden umbenannt (Rename)  **********", 0, 135, u"", u"", 0, 0, 0, 0, 0, 0, 0, 0, {.flags = 1}},
    {u"MPEG2 1920x1080 sehr gute Qualität (30000 kBit pro Sekunde)", 0, 109, u"MPEG2", u"mpg", 1920, 1080, 30000, 25, 384, 48, 1, 1},
    {u"MPEG2 1920x1080 gute Qualität (15000 kBit pro Sekunde)", 0, 109, u"MPEG2", u"mpg", 1920, 1080, 15000, 25, 384, 48, 1, 1},
    {u"MPEG2 1920x1080 sehr gute Qualität, progressiv, (30000 kBit pro Sekunde)", 0, 109, u"MPEG2", u"mpg", 1920, 1080, 30000, 25, 384, 48, 1, 1, {.progressiv = 1}},
    {u"MP4 1920x1080 gute Qualität (15000 kBit, 50 fps)", 0, 109, u"MP4", u"mp4", 1920, 1080, 15000, 50, 384, 48, 1, 1, {.level = 51}},
    {u"MP4 1920x1080 für Internet gross (8000 kBit, 50 fps)", 0, 109, u"MP4", u"mp4", 1920, 1080, 8000, 50, 384, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1}},
    {u"MP4 1920x1080 für Internet gross (8000 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 1920, 1080, 8000, 25, 384, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1}},
    {u"MP4 1920x1080 für Internet gross (8000 kBit, 25 fps) Ex", 1, 144, u"MP4", u"mp4", 1920, 1080, 8000, 25, 384, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1, .lists = Lists::Mp4, .audioCodec = 2}},
    {u"MP4 1920x1080 für Internet gross (16000 kBit, 25 fps) Ex", 0, 144, u"MP4", u"mp4", 1920, 1080, 16000, 25, 384, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1, .lists = Lists::Mp4, .audioCodec = 2}},
    {u"MP4 3840x2160 4K (20000 kBit, 50 fps) Ex", 64, 144, u"MP4", u"mp4", 3840, 2160, 20000, 50, 384, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1, .lists = Lists::Mp4, .audioCodec = 2}},
    {u"MP4 3840x2160 4K (20000 kBit, 25 fps) Ex", 64, 144, u"MP4", u"mp4", 3840, 2160, 20000, 25, 384, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1, .lists = Lists::Mp4, .audioCodec = 2}},
    {u"MP4 576x324 für Internet klein (500 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 576, 324, 500, 25, 96, 48, 1, 1, {.level = 31, .schnell = 1, .audioTyp = 1}},
    {u"MP4 640x360 für Internet klein (700 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 640, 360, 700, 25, 96, 48, 1, 1, {.level = 31, .schnell = 1, .audioTyp = 1}},
    {u"MP4 640x360 für Internet klein (700 kBit, 25 fps) Ex", 1, 144, u"MP4", u"mp4", 640, 360, 700, 25, 96, 48, 1, 1, {.level = 31, .schnell = 1, .audioTyp = 1, .lists = Lists::Mp4, .audioCodec = 2}},
    {u"MP4 1280x720 für Internet mittel (3000 kBit, 25 fps)", 0, 109, u"MP4", u"mp4", 1280, 720, 3000, 25, 128, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1}},
    {u"MP4 1280x720 für Internet mittel (3000 kBit, 25 fps) Ex", 1, 144, u"MP4", u"mp4", 1280, 720, 3000, 25, 128, 48, 1, 1, {.level = 51, .schnell = 1, .audioTyp = 1, .lists = Lists::Mp4, .audioCodec = 2}},
    {u"WebM 640x360 für Internet klein (700 kBit, 25 fps)", 0, 143, u"VP8", u"webm", 640, 360, 700, 25, 64, 48, 1, 1, {.schnell = 1, .audioTyp = 1, .modus = 2, .crf = 10, .qmin = 4, .qmax = 63}},
    {u"WebM 640x360 für Internet (CRF=40, 700 kBit, 25 fps) Ex", 8, 144, u"VP9", u"webm", 640, 360, 700, 25, 96, 48, 1, 1, {.schnell = 1, .audioTyp = 1, .modus = 2, .crf = 40, .qmin = 4, .qmax = 63, .lists = Lists::Webm, .videoCodec = 1, .audioCodec = 1}},
    {u"WebM 1280x720 für Internet (CRF=40, 1000 kBit, 25 fps) Ex", 8, 144, u"VP9", u"webm", 1280, 720, 1000, 25, 128, 48, 1, 1, {.schnell = 1, .audioTyp = 1, .modus = 2, .crf = 40, .qmin = 4, .qmax = 63, .lists = Lists::Webm, .videoCodec = 1, .audioCodec = 1}},
    {u"WebM 1920x1080 für Internet (CRF=40, 2000 kBit, 25 fps) Ex", 8, 144, u"VP9", u"webm", 1920, 1080, 2000, 25, 256, 48, 1, 1, {.schnell = 1, .audioTyp = 1, .modus = 2, .crf = 40, .qmin = 4, .qmax = 63, .lists = Lists::Webm, .videoCodec = 1, .audioCodec = 1}},
    {u"FLV 1920x1080 gute Qualität", 0, 109, u"FLV", u"flv", 1920, 1080, 15000, 25, 384, 44.1, 1, 1},
    {u"FLV 576x324 für Internet klein", 0, 109, u"FLV", u"flv", 576, 324, 500, 25, 64, 11.025, 1, 1},
    {u"WAV (nur Audio)", 4, 109, u"WAV", u"wav", 0, 0, 0, 0, 384, 48, 0, 1},
    {u"MP3 (nur Audio)", 4, 109, u"MP3", u"mp3", 0, 0, 0, 0, 192, 48, 0, 1},
    {u"JPG alle Einzelbilder", 2, 109, u"JPG", u"jpg", 0, 0, 0, 0, 0, 0, 0, 0},
    {u"JPG 1 Einzelbild nach 1 Sekunde", 2, 109, u"JPG", u"jpg", 0, 0, 0, 1, 0, 0, 0, 0, {.frames = 1, .start = 1}},
    {u"JPG 1 Einzelbild nach 1 Sekunde (640x360)", 3, 109, u"JPG", u"jpg", 640, 360, 0, 1, 0, 0, 0, 0, {.frames = 1, .start = 1}},
    {u"PNG alle Einzelbilder", 2, 109, u"PNG", u"png", 0, 0, 0, 0, 0, 0, 0, 0},
    {u"PNG 1 Einzelbild nach 1 Sekunde", 2, 109, u"PNG", u"png", 0, 0, 0, 1, 0, 0, 0, 0, {.frames = 1, .start = 1}},
    {u"BMP alle Einzelbilder", 2, 109, u"BMP", u"bmp", 0, 0, 0, 0, 0, 0, 0, 0},
    {u"BMP 1 Einzelbild nach 1 Sekunde", 2, 109, u"BMP", u"bmp", 0, 0, 0, 1, 0, 0, 0, 0, {.frames = 1, .start = 1}},
};
// clang-format on

static_assert(std::size(kTable) == kBuiltinProfileCount);

// Maps the enum to the global list arrays; rows are checked by pointer, so a profile must point at
// these arrays themselves, and at null for None.
const CODEC_ENTRY* VideoList(Lists lists)
{
    return lists == Lists::Mp4 ? g_mp4VideoCodecs : lists == Lists::Webm ? g_webmVideoCodecs : nullptr;
}

// Same mapping for the audio lists.
const CODEC_ENTRY* AudioList(Lists lists)
{
    return lists == Lists::Mp4 ? g_mp4AudioCodecs : lists == Lists::Webm ? g_webmAudioCodecs : nullptr;
}

TEST(BuiltinProfiles, HoldTheTableRowByRow)
{
    // Rows are compared by position, so reordering either table fails the test even with the same
    // contents.
    const auto profiles = BuiltinProfiles();
    // kBuiltinProfileCount bounds both tables; the static_assert above guarantees kTable has as
    // many rows.
    for (int i = 0; i < kBuiltinProfileCount; ++i) {
        const CODECS_DATEN& r = profiles[static_cast<std::size_t>(i)];
        const Expected& e = kTable[i];
        // The trace counts rows from 1 to match the table as read.
        SCOPED_TRACE("row " + std::to_string(i + 1));
        // Compared as QString against the UTF-16 names, so umlauts and the asterisk banner must
        // match character for character.
        EXPECT_EQ(TextOf(r.szName), QString::fromUtf16(e.name));
        EXPECT_EQ(r.nGruppe, e.gruppe);
        EXPECT_EQ(r.nDialog, e.dialog);
        EXPECT_EQ(TextOf(r.szCodec), QString::fromUtf16(e.codec));
        EXPECT_EQ(TextOf(r.szExt), QString::fromUtf16(e.ext));
        EXPECT_EQ(r.nBreite, e.breite);
        EXPECT_EQ(r.nHoehe, e.hoehe);
        EXPECT_EQ(r.dBitrate, e.bitrate);
        EXPECT_EQ(r.dFramerate, e.framerate);
        EXPECT_EQ(r.dAudioBitrate, e.audioBitrate);
        EXPECT_EQ(r.dSamplerate, e.samplerate);
        EXPECT_EQ(r.bVideo, e.video);
        EXPECT_EQ(r.bAudio, e.audio);
        // The remaining numbers come from the last column, which is 0 wherever a row leaves it
        // out.
        EXPECT_EQ(r.nLevel, e.other.level);
        EXPECT_EQ(r.bSchnell, e.other.schnell);
        EXPECT_EQ(r.cAudioTyp, e.other.audioTyp);
        // Only the rename row at the top has flags set.
        EXPECT_EQ(r.nFlags, e.other.flags);
        EXPECT_EQ(r.bProgressiv, e.other.progressiv);
        EXPECT_EQ(r.nFrameanzahl, e.other.frames);
        EXPECT_EQ(r.nStartposition, e.other.start);
        EXPECT_EQ(r.nModus, e.other.modus);
        // Only WebM rows set crf, qmin and qmax: 10 for VP8 and 40 for the VP9 rows, each with 4
        // and 63.
        EXPECT_EQ(r.cCRF, e.other.crf);
        EXPECT_EQ(r.cQMin, e.other.qmin);
        EXPECT_EQ(r.cQMax, e.other.qmax);
        // Codec lists are compared by address, not content.
        EXPECT_EQ(r.pVideoCodecs, VideoList(e.other.lists));
        EXPECT_EQ(r.pAudioCodecs, AudioList(e.other.lists));
        // Only rows with codec lists pick a codec from them: MP4 rows use audio entry 2, WebM rows
        // video 1 and audio 1.
        EXPECT_EQ(r.cVideoCodec, e.other.videoCodec);
        EXPECT_EQ(r.cAudioCodec, e.other.audioCodec);
        // The same in every row.
        EXPECT_EQ(r.bIntern, 1);
        EXPECT_EQ(r.crTransparent, 0x00FF00u);
        EXPECT_EQ(r.bBildserie, 0);
        EXPECT_EQ(r.nLaenge, 0);
    }
}

TEST(BuiltinProfiles, NamesAreUniqueAndFitTheirArrays)
{
    QStringList names;
    // Every built-in name is checked against all earlier ones.
    for (const CODECS_DATEN& r : BuiltinProfiles()) {
        const QString name = TextOf(r.szName);
        // size counts UTF-16 code units, so an umlaut counts once.
        EXPECT_LE(name.size(), 119);
        // Case-insensitive, so two names differing only in letter case count as duplicates.
        EXPECT_FALSE(names.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        names.append(name);
    }
}

} // namespace
