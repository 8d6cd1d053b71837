// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building a record from panel values and panel values from a record, and the names a saved profile may have,
// without a window.
#include "main/profiles/PanelRecord.h"
#include "common/platform/StringTable.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/ProfileSaveName.h"
#include "resources/strings/MainStrings.h"

#include <gtest/gtest.h>

namespace {

class PanelRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { platform::InstallStringTable(MainStringTable()); }
};

const CODECS_DATEN& Row(int row)
{
    return BuiltinProfiles()[static_cast<std::size_t>(row - 1)];
}

TEST_F(PanelRecordTest, ByteFieldsKeepTheLowestBitsAndMissingChoicesHaveTheirOwnValues)
{
    PanelValues classic;
    classic.nDialog = 109;
    classic.bVideo = false;
    classic.bAudio = true;
    classic.cAudioTyp = kAudioTypNone; // neither radio button checked
    CODECS_DATEN record{};
    ASSERT_TRUE(RecordFromPanel(classic, record));
    EXPECT_EQ(record.cAudioTyp, 214) << "neither radio button checked: a type that means none";
    EXPECT_EQ(record.nLevel, 0) << "no video, no level";

    PanelValues vp8;
    vp8.nDialog = 143;
    vp8.bVideo = true;
    vp8.csCRFVp8 = QStringLiteral("300");
    vp8.csQMin = QStringLiteral("-1");
    vp8.csQMax = QStringLiteral("x");
    ASSERT_TRUE(RecordFromPanel(vp8, record));
    EXPECT_EQ(record.cCRF, 44);
    EXPECT_EQ(record.cQMin, 255);
    EXPECT_EQ(record.cQMax, 0);
    EXPECT_EQ(record.nModus, 0) << "no mode chosen";

    PanelValues extended;
    extended.nDialog = 144;
    extended.video = CodecChoice{0, QStringLiteral("libx264"), QString()};
    extended.audio = CodecChoice{0, QString(), QString()};
    extended.csExt = QString(10, u'e');
    QString refusal;
    EXPECT_FALSE(RecordFromPanel(extended, record, &refusal));
    EXPECT_EQ(refusal, u"Der Text im Feld \"Dateierweiterung\" ist zu lang.\nEs sind höchstens 9 Zeichen erlaubt.");
    extended.csExt = QStringLiteral("mp4");
    ASSERT_TRUE(RecordFromPanel(extended, record));
    EXPECT_EQ(record.bVideo, 1);
    EXPECT_EQ(record.bAudio, 0) << "\"ohne Audio\" has no codec name";
}

TEST_F(PanelRecordTest, ValuesOutsideTheBoxesFallBackAsThePanelsDo)
{
    CODECS_DATEN record = Row(17); // panel 143
    record.nModus = 0;
    EXPECT_EQ(PanelValuesFromRecord(record).nModusVp8, 2);

    record = Row(2);
    record.nLevel = 0;
    EXPECT_EQ(PanelValuesFromRecord(record).nLevel, 31);

    record = Row(18); // panel 144 selects a mode only when it is in its table
    record.nModus = 7;
    EXPECT_FALSE(PanelValuesFromRecord(record).nModusEx.has_value());
}

// The values stand for every field whatever the record's template; the panel takes those its controls show.
TEST_F(PanelRecordTest, ARecordGivesAValueForEveryFieldOfAnyPanel)
{
    const PanelValues webm = PanelValuesFromRecord(Row(18)); // panel 144, VP9 with Vorbis
    EXPECT_EQ(webm.nDialog, 144);
    EXPECT_EQ(webm.csCodec, u"VP9");
    EXPECT_EQ(webm.bVideo, true);
    EXPECT_EQ(webm.csBitrate, u"700.00");
    EXPECT_EQ(webm.csCRFEx, u"40");
    EXPECT_EQ(webm.csCRFVp8, u"40");
    EXPECT_EQ(webm.nModusEx, 2);
    EXPECT_EQ(webm.video, (CodecChoice{1, QStringLiteral("libvpx-vp9"), QString()}));
    EXPECT_EQ(webm.audio, (CodecChoice{1, QStringLiteral("libvorbis"), QString()}));
    EXPECT_EQ(webm.csSamplerate, u"48.000");
    EXPECT_EQ(webm.cAudioTyp, 1);

    const PanelValues mpeg2 = PanelValuesFromRecord(Row(2)); // panel 109 without codec lists
    EXPECT_EQ(mpeg2.video, (CodecChoice{-1, QString(), QString()}));
    EXPECT_EQ(mpeg2.nLevel, 31) << "its level 0 is not in the table";
    EXPECT_EQ(mpeg2.csFrameanzahl, u"") << "0 frames: all, and the field stays empty";
    EXPECT_EQ(mpeg2.crTransparent, 0x00FF00u);

    // A graphics card's encoder that does not work here gives way to the software one of its format.
    CODECS_DATEN card = Row(18);
    card.cVideoCodec = 4; // "AV1 / VAAPI (Grafikkarte)"
    EXPECT_EQ(PanelValuesFromRecord(card).video, (CodecChoice{3, QStringLiteral("libsvtav1"), QString()}));
    card.cVideoCodec = 200;
    EXPECT_EQ(PanelValuesFromRecord(card).video, (CodecChoice{-1, QString(), QString()}));
}

TEST_F(PanelRecordTest, SavedProfileNamesComeFromTheFileNameAndMustMakeAVisibleFile)
{
    EXPECT_EQ(ProfileNameFromPath(QStringLiteral("/p/Mein Profil.profile")), u"Mein Profil");
    EXPECT_EQ(ProfileNameFromPath(QStringLiteral("/p/a.b.profile")), u"a.b");

    const QString unusable = QStringLiteral(
        "Dieser Dateiname kann nicht als Profilname verwendet werden.\nDer Name darf nicht leer sein und nicht mit "
        "einem Punkt beginnen.");
    EXPECT_EQ(ProfileNameRefusal(ProfileNameFromPath(QStringLiteral("/p/.profile"))), unusable);
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral(".")), unusable);
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral("..")), unusable);
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral(".versteckt")), unusable);
    // Characters that only another system forbids in file names are fine here.
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral("a:b*c?\"<>|\\")), u"");
    EXPECT_EQ(ProfileNameRefusal(QString(118, u'n')), u"");
    EXPECT_EQ(ProfileNameRefusal(QString(119, u'n')),
              u"Der Profilname ist zu lang.\nEs sind höchstens 118 Zeichen erlaubt.");
}

} // namespace
