// Building a record from panel values and the names a saved profile may have, without a window.
#include "main/profiles/PanelRecord.h"
#include "common/platform/StringTable.h"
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
