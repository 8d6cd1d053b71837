// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' values for a record kept to their templates' controls, as the panel tests hold them against the
// real panels.
#include "tests/support/FilledPanelValues.h"
#include "main/profiles/BuiltinProfiles.h"

#include <gtest/gtest.h>

namespace {

// Rows are counted from 1, as in the profile table, so Row(5) reads element 4; a row below 1 has
// no element.
const CODECS_DATEN& Row(int row)
{
    return BuiltinProfiles()[static_cast<std::size_t>(row - 1)];
}

TEST(FilledPanelValues, TheClassicPanelShowsAnMp4Profile)
{
    // "MP4 1920x1080 gute Qualität (15000 kBit, 50 fps)": level 5.1, fast off, AC-3.
    const PanelValues v = FilledPanelValues(Row(5));
    // 109 is the classic panel's template, the same number that a saved profile records as
    // nDialog.
    EXPECT_EQ(v.nDialog, 109);
    EXPECT_EQ(v.csCodec, u"MP4");
    EXPECT_EQ(v.csExt, u"mp4");
    EXPECT_EQ(v.nLevel, 51);
    // With value_or(false), this passes both when the box is there and unchecked and when the
    // template has no such box.
    EXPECT_FALSE(v.bSchnell.value_or(false));
    EXPECT_EQ(v.cAudioTyp, 0) << "AC-3 checked, so AAC not";
    EXPECT_EQ(v.csBitrate, u"15000.00");
    EXPECT_EQ(v.csFramerate, u"50.00");
    EXPECT_EQ(v.csSamplerate, u"48.000");
    EXPECT_EQ(v.csBreite, u"1920");
    EXPECT_TRUE(v.csFrameanzahl.has_value());
    // The field exists, so the optional holds a value, but the record's frame count of 0 is shown
    // as empty text rather than "0".
    EXPECT_TRUE(v.csFrameanzahl->isEmpty()); // 0 leaves the field empty
    EXPECT_EQ(v.crTransparent, 0x00FF00u);
    // The classic template has no VP8 mode or codec-list controls, so these values stay empty
    // optionals rather than default values.
    EXPECT_FALSE(v.nModusVp8.has_value());
    EXPECT_FALSE(v.video.has_value());
}

TEST(FilledPanelValues, TheExtendedPanelShowsItsCodecsAndLacksTheClassicControls)
{
    const PanelValues v = FilledPanelValues(Row(18));
    EXPECT_EQ(v.video->csName, u"libvpx-vp9");
    EXPECT_EQ(v.audio->csName, u"libvorbis");
    EXPECT_EQ(v.nModusEx, 2);
    EXPECT_EQ(v.csCRFEx, u"40");
    // The extended template lacks the classic controls, which is why these optionals hold nothing
    // at all.
    EXPECT_FALSE(v.csCodec.has_value());
    EXPECT_FALSE(v.bVideo.has_value());
    EXPECT_FALSE(v.cAudioTyp.has_value());

    // The same record with both codec lists cleared: the codec control still exists on the
    // template, so the value is present but holds an empty name.
    CODECS_DATEN unlisted = Row(18);
    unlisted.pVideoCodecs = nullptr;
    unlisted.pAudioCodecs = nullptr;
    const PanelValues empty = FilledPanelValues(unlisted);
    EXPECT_TRUE(empty.video.has_value());
    EXPECT_TRUE(empty.video->csName.isEmpty());
}

TEST(FilledPanelValues, WithoutVideoOrAudioTheirFieldsStayEmpty)
{
    const PanelValues v = FilledPanelValues(Row(26)); // JPG 1 picture after 1 second
    // value_or(true) makes a missing box fail, so the box must exist and be unchecked.
    EXPECT_FALSE(v.bVideo.value_or(true));
    EXPECT_FALSE(v.bAudio.value_or(true));
    EXPECT_TRUE(v.csBitrate.value_or(QString()).isEmpty());
    EXPECT_FALSE(v.nLevel.has_value());
    // An empty optional also differs from 0 and 1, so these two checks pass when neither radio
    // button is set.
    EXPECT_NE(v.cAudioTyp, 0) << "AC-3 not checked";
    EXPECT_NE(v.cAudioTyp, 1) << "AAC not checked";
    EXPECT_EQ(v.csFrameanzahl, u"1");
    EXPECT_EQ(v.csStartposition, u"1");
    EXPECT_EQ(v.csFramerate, u"1.00");

    const PanelValues rename = FilledPanelValues(Row(1));
    EXPECT_EQ(rename.nDialog, 135);
    PanelValues nothing;
    nothing.nDialog = 135;
    // A default PanelValues with only the template set holds no field at all, so equality proves
    // that the rename panel fills nothing.
    EXPECT_EQ(rename, nothing) << "no text, no check box";
}

} // namespace
