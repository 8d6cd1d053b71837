/*
 * Checks how PanelValuesFromRecord turns a built-in profile into the values a panel shows, held in
 * maps keyed by control id: texts, checks, selected box values and codec names. A key appears only
 * for controls that the record's panel has, so HasControl and contains() tell which panel the
 * values belong to, and a present key with an empty value is a different result from a missing
 * key. Record fields that lie outside a box's table fall back to the value the panel would select,
 * or leave the box without a selection.
 */
#include "main/profiles/PanelValuesFromRecord.h"
#include "main/profiles/BuiltinProfiles.h"
#include "resources/MainIds.h"

#include <gtest/gtest.h>

namespace {

// Rows are numbered from 1, so Row(1) is the first built-in profile.
const CODECS_DATEN& Row(int row)
{
    return BuiltinProfiles()[static_cast<std::size_t>(row - 1)];
}

TEST(PanelValuesFromRecord, TheClassicPanelShowsAnMp4Profile)
{
    // "MP4 1920x1080 gute Qualität (15000 kBit, 50 fps)": level 5.1, fast off, AC-3.
    const PanelValues v = PanelValuesFromRecord(Row(5));
    EXPECT_EQ(v.nPanelId, 109);
    EXPECT_EQ(v.texts.value(IDC_CODEC), u"MP4");
    EXPECT_EQ(v.texts.value(IDC_EXTENSION), u"mp4");
    EXPECT_EQ(v.selectedValues.value(IDC_LEVEL), 51);
    EXPECT_FALSE(v.checks.value(IDC_FAST));
    EXPECT_TRUE(v.checks.value(IDC_AUDIO_AC3));
    EXPECT_FALSE(v.checks.value(IDC_AUDIO_AAC));
    EXPECT_EQ(v.texts.value(IDC_BITRATE), u"15000.00");
    EXPECT_EQ(v.texts.value(IDC_FRAMERATE), u"50.00");
    EXPECT_EQ(v.texts.value(IDC_SAMPLERATE), u"48.000");
    EXPECT_EQ(v.texts.value(IDC_WIDTH), u"1920");
    // The frame count key is present even though its text is empty.
    EXPECT_TRUE(v.texts.contains(IDC_FRAME_COUNT));
    EXPECT_TRUE(v.texts.value(IDC_FRAME_COUNT).isEmpty()); // 0 leaves the field empty
    EXPECT_EQ(v.crTransparent, 0x00FF00u);
    // Panel 109 has neither the panel 143 mode box nor a video codec box.
    EXPECT_FALSE(v.HasControl(IDC_MODE_143));
    EXPECT_FALSE(v.HasControl(IDC_VIDEO_CODEC));
}

// A panel 143 mode of 0 selects 2, a level of 0 selects 31, and a panel 144 mode of 7, absent from
// its table, leaves the mode box without any key.
TEST(PanelValuesFromRecord, ValuesOutsideTheBoxesFallBackAsThePanelsDo)
{
    CODECS_DATEN record = Row(17); // panel 143
    record.nModus = 0;
    EXPECT_EQ(PanelValuesFromRecord(record).selectedValues.value(IDC_MODE_143), 2);

    record = Row(2);
    record.nLevel = 0;
    EXPECT_EQ(PanelValuesFromRecord(record).selectedValues.value(IDC_LEVEL), 31);

    record = Row(18); // panel 144 selects a mode only when it is in its table
    record.nModus = 7;
    EXPECT_FALSE(PanelValuesFromRecord(record).selectedValues.contains(IDC_MODE_144));
}

TEST(PanelValuesFromRecord, TheExtendedPanelShowsItsCodecsAndLacksTheClassicControls)
{
    const PanelValues v = PanelValuesFromRecord(Row(18));
    EXPECT_EQ(v.codecNames.value(IDC_VIDEO_CODEC), u"libvpx-vp9");
    EXPECT_EQ(v.codecNames.value(IDC_AUDIO_CODEC), u"libvorbis");
    EXPECT_EQ(v.selectedValues.value(IDC_MODE_144), 2);
    EXPECT_EQ(v.texts.value(IDC_CRF_144), u"40");
    EXPECT_FALSE(v.HasControl(IDC_CODEC));
    EXPECT_FALSE(v.HasControl(IDC_VIDEO));
    EXPECT_FALSE(v.HasControl(IDC_AUDIO_AC3));

    // Without codec lists the codec boxes keep their keys, with empty names.
    CODECS_DATEN unlisted = Row(18);
    unlisted.pVideoCodecs = nullptr;
    unlisted.pAudioCodecs = nullptr;
    const PanelValues empty = PanelValuesFromRecord(unlisted);
    EXPECT_TRUE(empty.codecNames.contains(IDC_VIDEO_CODEC));
    EXPECT_TRUE(empty.codecNames.value(IDC_VIDEO_CODEC).isEmpty());
}

TEST(PanelValuesFromRecord, WithoutVideoOrAudioTheirFieldsStayEmpty)
{
    const PanelValues v = PanelValuesFromRecord(Row(26)); // JPG 1 picture after 1 second
    // value() defaults to true here, so false shows that the key is present and unchecked.
    EXPECT_FALSE(v.checks.value(IDC_VIDEO, true));
    EXPECT_FALSE(v.checks.value(IDC_AUDIO, true));
    EXPECT_TRUE(v.texts.value(IDC_BITRATE).isEmpty());
    EXPECT_FALSE(v.selectedValues.contains(IDC_LEVEL));
    EXPECT_FALSE(v.checks.value(IDC_AUDIO_AC3));
    EXPECT_FALSE(v.checks.value(IDC_AUDIO_AAC));
    EXPECT_EQ(v.texts.value(IDC_FRAME_COUNT), u"1");
    EXPECT_EQ(v.texts.value(IDC_START_POSITION), u"1");
    EXPECT_EQ(v.texts.value(IDC_FRAMERATE), u"1.00");

    // Row 1 is a panel 135 profile with neither text fields nor checks.
    const PanelValues rename = PanelValuesFromRecord(Row(1));
    EXPECT_EQ(rename.nPanelId, 135);
    EXPECT_TRUE(rename.texts.isEmpty());
    EXPECT_TRUE(rename.checks.isEmpty());
}

} // namespace
