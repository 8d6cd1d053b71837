// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/ProfileGroups.h"
#include "main/profiles/RateModes.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/StringTableEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Runs during static initialization, before any test, so every display and hint text below is
// looked up in the main string table; the returned pointer is never read, hence the attribute.
[[maybe_unused]] const auto* const kStrings = InstallStringTableForTests(MainStringTable());

// A list is addressed only by indexes from 0 to its count minus one: mp4 audio has 5 entries, so
// 5, -1 and 255 all give nullptr, and a null list counts as empty and gives nullptr and an empty
// name instead of failing.
TEST(CodecLists, EntriesAreFoundByIndexOnlyInsideTheList)
{
    EXPECT_EQ(CodecListCount(g_mp4VideoCodecs), 13);
    EXPECT_EQ(CodecListCount(g_mp4AudioCodecs), 5);
    EXPECT_EQ(CodecListCount(g_webmVideoCodecs), 7);
    EXPECT_EQ(CodecListCount(g_webmAudioCodecs), 4);
    EXPECT_EQ(CodecListCount(g_mkvVideoCodecs), 14);
    EXPECT_EQ(CodecListCount(g_mkvAudioCodecs), 7);
    // A null list reports zero entries.
    EXPECT_EQ(CodecListCount(nullptr), 0);

    EXPECT_EQ(CodecNameAt(g_mp4VideoCodecs, 1), u"libx265");
    EXPECT_EQ(CodecNameAt(g_webmVideoCodecs, 1), u"libvpx-vp9");
    EXPECT_EQ(CodecNameAt(g_webmAudioCodecs, 2), u"libopus");
    EXPECT_EQ(CodecNameAt(g_mp4AudioCodecs, 3), u"copy");
    // Index 5 equals the count, so it is one past the last entry.
    EXPECT_EQ(CodecListEntry(g_mp4AudioCodecs, 5), nullptr);
    EXPECT_EQ(CodecListEntry(g_mp4AudioCodecs, -1), nullptr);
    EXPECT_EQ(CodecListEntry(g_mp4AudioCodecs, 255), nullptr);
    EXPECT_EQ(CodecListEntry(nullptr, 0), nullptr);
    EXPECT_TRUE(CodecNameAt(nullptr, 0).isEmpty());
}

// Index 0 of each audio list stands for no audio: it has a display text but an empty codec name,
// and its hint text is the same in the mp4 and webm lists.
TEST(CodecLists, NoAudioHasAnEmptyNameAndTheSameHintInBothLists)
{
    const CODEC_ENTRY* mp4 = CodecListEntry(g_mp4AudioCodecs, 0);
    const CODEC_ENTRY* webm = CodecListEntry(g_webmAudioCodecs, 0);
    ASSERT_NE(mp4, nullptr);
    ASSERT_NE(webm, nullptr);
    EXPECT_EQ(CodecDisplayText(*mp4), u"ohne Audio");
    EXPECT_TRUE(CodecNameAt(g_mp4AudioCodecs, 0).isEmpty());
    EXPECT_TRUE(CodecNameAt(g_webmAudioCodecs, 0).isEmpty());
    EXPECT_EQ(CodecHintText(*mp4), CodecHintText(*webm));
    EXPECT_EQ(CodecHintText(*CodecListEntry(g_mp4AudioCodecs, 2)), u"Codec ist AAC, Notwendig für Flash Wiedergabe");
}

// One expected entry: the list, the index that a stored profile uses, the display text and the
// codec name, which is empty for the no-audio entry.
struct EntryCase
{
    const CODEC_ENTRY* list;
    int index;
    const char16_t* display;
    const char16_t* codecName;
};

// Stored profiles refer to entries by index: the entries that were there first keep their places, texts and
// codec names, and the new ones follow them.
TEST(CodecLists, OldEntriesKeepTheirIndexesAndNewOnesFollow)
{
    // mp4 and webm video have four entries before the card encoders, so those start at index 4;
    // mkv video has five, with copy at 4, so its card encoders start at 5.
    const EntryCase cases[] = {
        {g_mp4VideoCodecs, 0, u"H264 / X264", u"libx264"},
        {g_mp4VideoCodecs, 1, u"H265 / X265", u"libx265"},
        {g_mp4VideoCodecs, 2, u"Kopieren", u"copy"},
        {g_mp4VideoCodecs, 3, u"AV1 (SVT-AV1)", u"libsvtav1"},
        {g_mp4AudioCodecs, 0, u"ohne Audio", u""},
        {g_mp4AudioCodecs, 1, u"AC-3", u"ac3"},
        {g_mp4AudioCodecs, 2, u"AAC", u"aac"},
        {g_mp4AudioCodecs, 3, u"Kopieren", u"copy"},
        {g_mp4AudioCodecs, 4, u"Opus", u"libopus"},
        {g_webmVideoCodecs, 0, u"VP8", u"libvpx"},
        {g_webmVideoCodecs, 1, u"VP9", u"libvpx-vp9"},
        {g_webmVideoCodecs, 2, u"Kopieren", u"copy"},
        {g_webmVideoCodecs, 3, u"AV1 (SVT-AV1)", u"libsvtav1"},
        {g_webmAudioCodecs, 0, u"ohne Audio", u""},
        {g_webmAudioCodecs, 1, u"Vorbis", u"libvorbis"},
        {g_webmAudioCodecs, 2, u"Opus", u"libopus"},
        {g_webmAudioCodecs, 3, u"Kopieren", u"copy"},
        {g_mkvVideoCodecs, 0, u"H264 / X264", u"libx264"},
        {g_mkvVideoCodecs, 1, u"H265 / X265", u"libx265"},
        {g_mkvVideoCodecs, 2, u"AV1 (SVT-AV1)", u"libsvtav1"},
        {g_mkvVideoCodecs, 3, u"VP9", u"libvpx-vp9"},
        {g_mkvVideoCodecs, 4, u"Kopieren", u"copy"},
        {g_mkvAudioCodecs, 0, u"ohne Audio", u""},
        {g_mkvAudioCodecs, 1, u"AAC", u"aac"},
        {g_mkvAudioCodecs, 2, u"AC-3", u"ac3"},
        {g_mkvAudioCodecs, 3, u"Opus", u"libopus"},
        {g_mkvAudioCodecs, 4, u"FLAC", u"flac"},
        {g_mkvAudioCodecs, 5, u"Vorbis", u"libvorbis"},
        {g_mkvAudioCodecs, 6, u"Kopieren", u"copy"},
        // The graphics card's encoders follow the software ones.
        {g_mp4VideoCodecs, 4, u"H264 / VAAPI (Grafikkarte)", u"h264_vaapi"},
        {g_mp4VideoCodecs, 5, u"H264 / NVENC (Grafikkarte)", u"h264_nvenc"},
        {g_mp4VideoCodecs, 6, u"H264 / QSV (Grafikkarte)", u"h264_qsv"},
        {g_mp4VideoCodecs, 7, u"H265 / VAAPI (Grafikkarte)", u"hevc_vaapi"},
        {g_mp4VideoCodecs, 8, u"H265 / NVENC (Grafikkarte)", u"hevc_nvenc"},
        {g_mp4VideoCodecs, 9, u"H265 / QSV (Grafikkarte)", u"hevc_qsv"},
        {g_mp4VideoCodecs, 10, u"AV1 / VAAPI (Grafikkarte)", u"av1_vaapi"},
        {g_mp4VideoCodecs, 11, u"AV1 / NVENC (Grafikkarte)", u"av1_nvenc"},
        {g_mp4VideoCodecs, 12, u"AV1 / QSV (Grafikkarte)", u"av1_qsv"},
        {g_webmVideoCodecs, 4, u"AV1 / VAAPI (Grafikkarte)", u"av1_vaapi"},
        {g_webmVideoCodecs, 5, u"AV1 / NVENC (Grafikkarte)", u"av1_nvenc"},
        {g_webmVideoCodecs, 6, u"AV1 / QSV (Grafikkarte)", u"av1_qsv"},
        {g_mkvVideoCodecs, 5, u"H264 / VAAPI (Grafikkarte)", u"h264_vaapi"},
        {g_mkvVideoCodecs, 6, u"H264 / NVENC (Grafikkarte)", u"h264_nvenc"},
        {g_mkvVideoCodecs, 7, u"H264 / QSV (Grafikkarte)", u"h264_qsv"},
        {g_mkvVideoCodecs, 8, u"H265 / VAAPI (Grafikkarte)", u"hevc_vaapi"},
        {g_mkvVideoCodecs, 9, u"H265 / NVENC (Grafikkarte)", u"hevc_nvenc"},
        {g_mkvVideoCodecs, 10, u"H265 / QSV (Grafikkarte)", u"hevc_qsv"},
        {g_mkvVideoCodecs, 11, u"AV1 / VAAPI (Grafikkarte)", u"av1_vaapi"},
        {g_mkvVideoCodecs, 12, u"AV1 / NVENC (Grafikkarte)", u"av1_nvenc"},
        {g_mkvVideoCodecs, 13, u"AV1 / QSV (Grafikkarte)", u"av1_qsv"},
    };
    // Every row must resolve to an entry whose display text and codec name match and whose hint is
    // not empty; ASSERT_NE ends the test at the first missing entry, so the dereference below
    // never sees nullptr.
    for (const EntryCase& c : cases) {
        // The trace names the row by display text and index, because several lists share texts
        // such as "Kopieren".
        SCOPED_TRACE(QString::fromUtf16(c.display).toStdString() + " at " + std::to_string(c.index));
        const CODEC_ENTRY* entry = CodecListEntry(c.list, c.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(CodecDisplayText(*entry), QString::fromUtf16(c.display));
        EXPECT_EQ(CodecNameAt(c.list, c.index), QString::fromUtf16(c.codecName));
        EXPECT_FALSE(CodecHintText(*entry).isEmpty());
    }
    // Full hint texts for the copy, VP8 and Vorbis entries, one of them with an embedded line
    // break.
    EXPECT_EQ(CodecHintText(*CodecListEntry(g_mp4VideoCodecs, 2)),
              u"Video wird von der Quelldatei kopiert und nicht neu kodiert.\nBreite,Höhe,Bitrate und Framerate "
              u"werden ignoriert.");
    EXPECT_EQ(CodecHintText(*CodecListEntry(g_webmVideoCodecs, 0)),
              u"Codec ist VP8 (VP9 liefert eine bessere Qualität als VP8)");
    EXPECT_EQ(CodecHintText(*CodecListEntry(g_webmAudioCodecs, 1)), u"Codec ist Vorbis, Audio Bitrate muß >= 96 sein");
}

// The graphics cards' entries keep their hints word for word in every list that has them.
TEST(CodecLists, GraphicsCardEntriesKeepTheirHints)
{
    // One expected hint, identified by list and index.
    struct HintCase
    {
        const CODEC_ENTRY* list;
        int index;
        const char16_t* hint;
    };
    const HintCase cases[] = {
        {g_mp4VideoCodecs, 4,
         u"Codec ist H.264 der Grafikkarte über VAAPI (Intel, AMD).\nEs wird nur die Bitrate verwendet."},
        {g_mp4VideoCodecs, 5,
         u"Codec ist H.264 der Grafikkarte über NVENC (NVIDIA).\nEs wird nur die Bitrate verwendet."},
        {g_mp4VideoCodecs, 9,
         u"Codec ist H.265 der Grafikkarte über Quick Sync (Intel).\nEs wird nur die Bitrate verwendet."},
        {g_mkvVideoCodecs, 12,
         u"Codec ist AV1 der Grafikkarte über NVENC (NVIDIA).\nEs wird nur die Bitrate verwendet."},
        {g_webmVideoCodecs, 4,
         u"Codec ist AV1 der Grafikkarte über VAAPI (Intel, AMD).\nEs wird nur die Bitrate verwendet."},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.index);
        const CODEC_ENTRY* entry = CodecListEntry(c.list, c.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(CodecHintText(*entry), QString::fromUtf16(c.hint));
    }
    // Every list's card entries are the same entries, wherever they stand.
    EXPECT_EQ(CodecHintText(*CodecListEntry(g_mp4VideoCodecs, 10)),
              CodecHintText(*CodecListEntry(g_webmVideoCodecs, 4)));
    // The same H264 VAAPI hint stands at mkv index 5 and at mp4 index 4, one place apart because
    // mkv video has copy at 4.
    EXPECT_EQ(CodecHintText(*CodecListEntry(g_mkvVideoCodecs, 5)), CodecHintText(*CodecListEntry(g_mp4VideoCodecs, 4)));
}

// One case for AssignCodecLists: the record's panel number and extension, and the video and audio
// lists expected afterwards, where nullptr means that the record gets no lists.
struct AssignCase
{
    int dialog;
    const char16_t* ext;
    const CODEC_ENTRY* video;
    const CODEC_ENTRY* audio;
};

// Only panel 144 records receive lists. The extension is matched without regard to case (MP4,
// WebM, MKV) but otherwise exactly, so "webm " with a trailing space, "mov" and an empty extension
// get null lists. Panels 109 and 143 get null lists even for a known extension.
TEST(CodecLists, APanel144RecordGetsItsListsFromItsExtension)
{
    const AssignCase cases[] = {
        {144, u"mp4", g_mp4VideoCodecs, g_mp4AudioCodecs},
        {144, u"MP4", g_mp4VideoCodecs, g_mp4AudioCodecs},
        {144, u"WebM", g_webmVideoCodecs, g_webmAudioCodecs},
        {144, u"mkv", g_mkvVideoCodecs, g_mkvAudioCodecs},
        {144, u"MKV", g_mkvVideoCodecs, g_mkvAudioCodecs},
        {144, u"mov", nullptr, nullptr},
        {144, u"", nullptr, nullptr},
        {144, u"webm ", nullptr, nullptr},
        {109, u"webm", nullptr, nullptr},
        {109, u"mkv", nullptr, nullptr},
        {143, u"mp4", nullptr, nullptr},
    };
    for (const AssignCase& c : cases) {
        // Value-initialized, so every field that is not set here is zero.
        CODECS_DATEN record{};
        record.nDialog = c.dialog;
        SetText(record.szExt, QStringView(c.ext));
        record.pVideoCodecs = g_webmVideoCodecs; // whatever was there before is replaced
        record.pAudioCodecs = g_webmAudioCodecs;
        AssignCodecLists(record);
        SCOPED_TRACE(QString::fromUtf16(c.ext).toStdString());
        EXPECT_EQ(record.pVideoCodecs, c.video);
        EXPECT_EQ(record.pAudioCodecs, c.audio);
    }
}

// The level table runs from 11 to 52, each level written without its point, and index 7 is level
// 3.1.
TEST(Vocabulary, TablesHoldTheirEntriesInBoxOrder)
{
    EXPECT_EQ(QString::fromUtf16(g_h264Levels[7].pszDisplay), u"3.1  (max 1280 x 720 / 30fps)");
    EXPECT_EQ(g_h264Levels.front().nLevel, 11);
    EXPECT_EQ(g_h264Levels.back().nLevel, 52);
    // Both rate-mode tables hold nModus 3 at index 2 with different texts, so the mode number
    // alone does not decide the text; the table it comes from does.
    EXPECT_EQ(g_rateModes143[2].nModus, 3);
    EXPECT_EQ(RateModeText(g_rateModes143[2]), u"Konstante Bitrate");
    EXPECT_EQ(RateModeText(g_rateModes144[2]), u"Eingeschränkter Qualitätsmodus");
    EXPECT_EQ(g_rateModes144[2].nModus, 3);
    // Group numbers do not follow table order: index 0 holds 32 and index 2 holds 16.
    EXPECT_EQ(g_profileGroups[0].nGruppe, 32);
    EXPECT_EQ(g_profileGroups[2].nGruppe, 16);
    EXPECT_EQ(platform::LoadString(g_profileGroups[7].nDisplay), u"4K Auflösung [3840x2160] (nur interne Profile)");
}

// The extended panel's quality hints name the range of the chosen video codec word for word.
TEST(Vocabulary, QualityHintsNameTheChosenCodecsCrfRange)
{
    // Expected texts for one codec name: the range sentence embedded in the mode hints, and the
    // separate CRF hint.
    struct HintCase
    {
        const char16_t* codec;
        const char16_t* range;
        const char16_t* crfHint;
    };
    // The codec names without a range of their own, VP9 and the empty name, share the "4 bis 63"
    // range and have an empty CRF hint.
    const HintCase cases[] = {
        {u"libx264", u"CRF=0 bis 51 (H.264).",
         u"Qualitätswert (CRF) für H.264 im Bereich von 0 bis 51, üblich sind 18 bis 28.\n"
         u"Kleinere Werte erzeugen eine bessere Qualität."},
        {u"libx265", u"CRF=0 bis 51 (H.265).",
         u"Qualitätswert (CRF) für H.265 im Bereich von 0 bis 51, üblich sind 18 bis 28.\n"
         u"Kleinere Werte erzeugen eine bessere Qualität."},
        {u"libsvtav1", u"CRF=1 bis 63 (AV1).",
         u"Qualitätswert (CRF) für AV1 im Bereich von 1 bis 63, üblich sind 25 bis 40.\n"
         u"Kleinere Werte erzeugen eine bessere Qualität."},
        {u"libvpx-vp9", u"CRF=4 bis 63.", u""},
        {u"", u"CRF=4 bis 63.", u""},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.codec).toStdString());
        const QString range = QString::fromUtf16(c.range);
        // The modes at indexes 1 and 2 of the panel 144 table put the codec's range between a
        // fixed opening and a fixed last sentence; the mode at index 2 also mentions the bitrate
        // limit.
        EXPECT_EQ(CodecModeHint(g_rateModes144[1], c.codec),
                  QStringLiteral("Es wird nur der Qualitätswert (CRF) verwendet.\n") + range +
                      QStringLiteral("\nKleinere Werte bedeuten bessere Qualität."));
        EXPECT_EQ(CodecModeHint(g_rateModes144[2], c.codec),
                  QStringLiteral("Es wird der Qualitätswert (CRF) verwendet.\nDie erzeugte Bitrate bleibt unter der "
                                 "im Dialog angegebenen Bitrate.\n") +
                      range + QStringLiteral("\nKleinere Werte bedeuten bessere Qualität."));
        // The modes at indexes 0 and 3 give the bitrate-only text whatever the codec.
        EXPECT_EQ(CodecModeHint(g_rateModes144[0], c.codec), u"Es wird nur die Bitrate verwendet.");
        EXPECT_EQ(CodecModeHint(g_rateModes144[3], c.codec), u"Es wird nur die Bitrate verwendet.");
        EXPECT_EQ(CrfHint(c.codec), QString::fromUtf16(c.crfHint));
    }
}

// Every entry of the vocabulary tables has its text in the string table.
TEST(Vocabulary, EveryEntryHasItsText)
{
    // Each list is walked by direct indexing up to its count; every display and hint text must be
    // non-empty and contain no '%'.
    for (const CODEC_ENTRY* list : {g_mp4VideoCodecs, g_webmVideoCodecs, g_mkvVideoCodecs, g_mp4AudioCodecs,
                                    g_webmAudioCodecs, g_mkvAudioCodecs}) {
        for (int i = 0; i < CodecListCount(list); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(CodecDisplayText(list[i]).isEmpty());
            EXPECT_FALSE(CodecDisplayText(list[i]).contains(u'%'));
            EXPECT_FALSE(CodecHintText(list[i]).isEmpty());
            EXPECT_FALSE(CodecHintText(list[i]).contains(u'%'));
        }
    }
    for (const RATE_MODE& mode : g_rateModes143) {
        EXPECT_FALSE(RateModeText(mode).isEmpty());
    }
    for (const RATE_MODE& mode : g_rateModes144) {
        EXPECT_FALSE(RateModeText(mode).isEmpty());
    }
    // Each group's nDisplay is a string id that platform::LoadString resolves.
    for (const PROFILE_GROUP& group : g_profileGroups) {
        EXPECT_FALSE(platform::LoadString(group.nDisplay).isEmpty());
    }
    EXPECT_EQ(platform::LoadString(g_profileGroups[0].nDisplay), u"Alle internen und externen Profile");
    EXPECT_EQ(CodecDisplayText(*CodecListEntry(g_mkvAudioCodecs, 6)), u"Kopieren");
}

// szExt holds ten code units, so SetText keeps at most nine characters and puts the terminator at
// index 9: the 16-character text keeps "abcdefghi".
TEST(CodecsDaten, TextsAreCutToTheirArraysAndAlwaysTerminated)
{
    CODECS_DATEN record{};
    SetText(record.szExt, u"abcdefghijklmnop");
    EXPECT_EQ(TextOf(record.szExt), u"abcdefghi");
    EXPECT_EQ(record.szExt[9], u'\0');
    // A shorter text written after a longer one clears every unit after it, indexes 3 to 9 here,
    // so nothing of the earlier text remains.
    SetText(record.szExt, u"mp4");
    EXPECT_EQ(TextOf(record.szExt), u"mp4");
    for (std::size_t i = 3; i < 10; ++i) {
        EXPECT_EQ(record.szExt[i], u'\0');
    }
    // A record from NewCodecsDaten starts without codec lists and with a crTransparent of 0.
    EXPECT_EQ(NewCodecsDaten()->pVideoCodecs, nullptr);
    EXPECT_EQ(NewCodecsDaten()->crTransparent, 0u);
}

} // namespace
