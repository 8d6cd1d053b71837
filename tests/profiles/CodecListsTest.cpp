#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/ProfileGroups.h"
#include "main/profiles/RateModes.h"

#include <gtest/gtest.h>

namespace {

TEST(CodecLists, EntriesAreFoundByIndexOnlyInsideTheList)
{
    EXPECT_EQ(CodecListCount(g_mp4VideoCodecs), 3);
    EXPECT_EQ(CodecListCount(g_mp4AudioCodecs), 4);
    EXPECT_EQ(CodecListCount(g_webmVideoCodecs), 3);
    EXPECT_EQ(CodecListCount(g_webmAudioCodecs), 4);
    EXPECT_EQ(CodecListCount(nullptr), 0);

    EXPECT_EQ(CodecNameAt(g_mp4VideoCodecs, 1), u"libx265");
    EXPECT_EQ(CodecNameAt(g_webmVideoCodecs, 1), u"libvpx-vp9");
    EXPECT_EQ(CodecNameAt(g_webmAudioCodecs, 2), u"libopus");
    EXPECT_EQ(CodecNameAt(g_mp4AudioCodecs, 3), u"copy");
    EXPECT_EQ(CodecListEntry(g_mp4AudioCodecs, 4), nullptr);
    EXPECT_EQ(CodecListEntry(g_mp4AudioCodecs, -1), nullptr);
    EXPECT_EQ(CodecListEntry(g_mp4AudioCodecs, 255), nullptr);
    EXPECT_EQ(CodecListEntry(nullptr, 0), nullptr);
    EXPECT_TRUE(CodecNameAt(nullptr, 0).isEmpty());
}

TEST(CodecLists, NoAudioHasAnEmptyNameAndTheSameHintInBothLists)
{
    const CODEC_ENTRY* mp4 = CodecListEntry(g_mp4AudioCodecs, 0);
    const CODEC_ENTRY* webm = CodecListEntry(g_webmAudioCodecs, 0);
    ASSERT_NE(mp4, nullptr);
    ASSERT_NE(webm, nullptr);
    EXPECT_EQ(QString::fromUtf16(mp4->pszDisplay), u"ohne Audio");
    EXPECT_TRUE(CodecNameAt(g_mp4AudioCodecs, 0).isEmpty());
    EXPECT_TRUE(CodecNameAt(g_webmAudioCodecs, 0).isEmpty());
    EXPECT_EQ(QString::fromUtf16(mp4->pszHint), QString::fromUtf16(webm->pszHint));
    EXPECT_EQ(QString::fromUtf16(CodecListEntry(g_mp4AudioCodecs, 2)->pszHint),
              u"Codec ist AAC, Notwendig für Flash Wiedergabe");
}

struct AssignCase
{
    int dialog;
    const char16_t* ext;
    const CODEC_ENTRY* video;
    const CODEC_ENTRY* audio;
};

TEST(CodecLists, APanel144RecordGetsItsListsFromItsExtension)
{
    const AssignCase cases[] = {
        {144, u"mp4", g_mp4VideoCodecs, g_mp4AudioCodecs},
        {144, u"MP4", g_mp4VideoCodecs, g_mp4AudioCodecs},
        {144, u"WebM", g_webmVideoCodecs, g_webmAudioCodecs},
        {144, u"mkv", nullptr, nullptr},
        {144, u"", nullptr, nullptr},
        {144, u"webm ", nullptr, nullptr},
        {109, u"webm", nullptr, nullptr},
        {143, u"mp4", nullptr, nullptr},
    };
    for (const AssignCase& c : cases) {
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

TEST(Vocabulary, TablesHoldTheirEntriesInBoxOrder)
{
    EXPECT_EQ(QString::fromUtf16(g_h264Levels[7].pszDisplay), u"3.1  (max 1280 x 720 / 30fps)");
    EXPECT_EQ(g_h264Levels.front().nLevel, 11);
    EXPECT_EQ(g_h264Levels.back().nLevel, 52);
    EXPECT_EQ(g_rateModes143[2].nModus, 3);
    EXPECT_EQ(QString::fromUtf16(g_rateModes143[2].pszDisplay), u"Konstante Bitrate");
    EXPECT_EQ(QString::fromUtf16(g_rateModes144[2].pszDisplay), u"Eingeschränkter Qualitätsmodus");
    EXPECT_EQ(g_rateModes144[2].nModus, 3);
    EXPECT_EQ(g_profileGroups[0].nGruppe, 32);
    EXPECT_EQ(g_profileGroups[2].nGruppe, 16);
    EXPECT_EQ(QString::fromUtf16(g_profileGroups[7].pszDisplay), u"4K Auflösung [3840x2160] (nur interne Profile)");
}

TEST(CodecsDaten, TextsAreCutToTheirArraysAndAlwaysTerminated)
{
    CODECS_DATEN record{};
    SetText(record.szExt, u"abcdefghijklmnop");
    EXPECT_EQ(TextOf(record.szExt), u"abcdefghi");
    EXPECT_EQ(record.szExt[9], u'\0');
    SetText(record.szExt, u"mp4");
    EXPECT_EQ(TextOf(record.szExt), u"mp4");
    for (std::size_t i = 3; i < 10; ++i) {
        EXPECT_EQ(record.szExt[i], u'\0');
    }
    EXPECT_EQ(NewCodecsDaten()->pVideoCodecs, nullptr);
    EXPECT_EQ(NewCodecsDaten()->crTransparent, 0u);
}

} // namespace
