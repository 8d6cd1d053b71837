#include "profiles/PanelValuesFromRecord.h"
#include "profiles/BuiltinProfiles.h"
#include "profiles/PanelControlIds.h"

#include <gtest/gtest.h>

using namespace panelctl;

namespace {

const CODECS_DATEN& Row(int row)
{
    return BuiltinProfiles()[static_cast<std::size_t>(row - 1)];
}

TEST(PanelValuesFromRecord, TheClassicPanelShowsAnMp4Profile)
{
    // "MP4 1920x1080 gute Qualität (15000 kBit, 50 fps)": level 5.1, fast off, AC-3.
    const PanelValues v = PanelValuesFromRecord(Row(5));
    EXPECT_EQ(v.nPanelId, 109);
    EXPECT_EQ(v.texts.value(kCodec), u"MP4");
    EXPECT_EQ(v.texts.value(kExtension), u"mp4");
    EXPECT_EQ(v.selectedValues.value(kLevel), 51);
    EXPECT_FALSE(v.checks.value(kFast));
    EXPECT_TRUE(v.checks.value(kAudioAc3));
    EXPECT_FALSE(v.checks.value(kAudioAac));
    EXPECT_EQ(v.texts.value(kBitrate), u"15000.00");
    EXPECT_EQ(v.texts.value(kFramerate), u"50.00");
    EXPECT_EQ(v.texts.value(kSamplerate), u"48.000");
    EXPECT_EQ(v.texts.value(kWidth), u"1920");
    EXPECT_TRUE(v.texts.contains(kFrameCount));
    EXPECT_TRUE(v.texts.value(kFrameCount).isEmpty()); // 0 leaves the field empty
    EXPECT_EQ(v.crTransparent, 0x00FF00u);
    EXPECT_FALSE(v.HasControl(kMode143));
    EXPECT_FALSE(v.HasControl(kVideoCodec));
}

TEST(PanelValuesFromRecord, ValuesOutsideTheBoxesFallBackAsThePanelsDo)
{
    CODECS_DATEN record = Row(17); // panel 143
    record.nModus = 0;
    EXPECT_EQ(PanelValuesFromRecord(record).selectedValues.value(kMode143), 2);

    record = Row(2);
    record.nLevel = 0;
    EXPECT_EQ(PanelValuesFromRecord(record).selectedValues.value(kLevel), 31);

    record = Row(18); // panel 144 selects a mode only when it is in its table
    record.nModus = 7;
    EXPECT_FALSE(PanelValuesFromRecord(record).selectedValues.contains(kMode144));
}

TEST(PanelValuesFromRecord, TheExtendedPanelShowsItsCodecsAndLacksTheClassicControls)
{
    const PanelValues v = PanelValuesFromRecord(Row(18));
    EXPECT_EQ(v.codecNames.value(kVideoCodec), u"libvpx-vp9");
    EXPECT_EQ(v.codecNames.value(kAudioCodec), u"libvorbis");
    EXPECT_EQ(v.selectedValues.value(kMode144), 2);
    EXPECT_EQ(v.texts.value(kCrf144), u"40");
    EXPECT_FALSE(v.HasControl(kCodec));
    EXPECT_FALSE(v.HasControl(kVideo));
    EXPECT_FALSE(v.HasControl(kAudioAc3));

    CODECS_DATEN unlisted = Row(18);
    unlisted.pVideoCodecs = nullptr;
    unlisted.pAudioCodecs = nullptr;
    const PanelValues empty = PanelValuesFromRecord(unlisted);
    EXPECT_TRUE(empty.codecNames.contains(kVideoCodec));
    EXPECT_TRUE(empty.codecNames.value(kVideoCodec).isEmpty());
}

TEST(PanelValuesFromRecord, WithoutVideoOrAudioTheirFieldsStayEmpty)
{
    const PanelValues v = PanelValuesFromRecord(Row(26)); // JPG 1 picture after 1 second
    EXPECT_FALSE(v.checks.value(kVideo, true));
    EXPECT_FALSE(v.checks.value(kAudio, true));
    EXPECT_TRUE(v.texts.value(kBitrate).isEmpty());
    EXPECT_FALSE(v.selectedValues.contains(kLevel));
    EXPECT_FALSE(v.checks.value(kAudioAc3));
    EXPECT_FALSE(v.checks.value(kAudioAac));
    EXPECT_EQ(v.texts.value(kFrameCount), u"1");
    EXPECT_EQ(v.texts.value(kStart), u"1");
    EXPECT_EQ(v.texts.value(kFramerate), u"1.00");

    const PanelValues rename = PanelValuesFromRecord(Row(1));
    EXPECT_EQ(rename.nPanelId, 135);
    EXPECT_TRUE(rename.texts.isEmpty());
    EXPECT_TRUE(rename.checks.isEmpty());
}

} // namespace
