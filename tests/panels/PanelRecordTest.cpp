// Building a record from panel values and the names a saved profile may have, without a window.
#include "PanelTestSupport.h"

#include "common/ui/SaveFileDialog.h"
#include "main/profiles/PanelRecord.h"
#include "main/profiles/ProfileSaveName.h"
#include "resources/CodecPanelIds.h"

using namespace panelctl;

namespace {

class PanelRecordTest : public PanelTest
{};

TEST_F(PanelRecordTest, ByteFieldsKeepTheLowestBitsAndMissingChoicesHaveTheirOwnValues)
{
    PanelValues classic;
    classic.nPanelId = 109;
    // Video is off and audio is on, with neither the AC3 nor the AAC button checked.
    classic.checks = {{kVideo, false}, {kAudio, true}, {kAudioAc3, false}, {kAudioAac, false}};
    CODECS_DATEN record{};
    ASSERT_TRUE(RecordFromPanel(classic, -1, -1, record));
    EXPECT_EQ(record.cAudioTyp, 214) << "neither radio button checked: a type that means none";
    EXPECT_EQ(record.nLevel, 0) << "no video, no level";

    PanelValues vp8;
    vp8.nPanelId = 143;
    vp8.checks = {{kVideo, true}};
    vp8.texts = {{kCrf143, QStringLiteral("300")}, {kQMin, QStringLiteral("-1")}, {kQMax, QStringLiteral("x")}};
    ASSERT_TRUE(RecordFromPanel(vp8, -1, -1, record));
    // Byte fields keep the lowest eight bits: 300 = 256 + 44 gives 44, -1 gives 255, and text that
    // is not a number gives 0.
    EXPECT_EQ(record.cCRF, 44);
    EXPECT_EQ(record.cQMin, 255);
    EXPECT_EQ(record.cQMax, 0);
    EXPECT_EQ(record.nModus, 0) << "no mode chosen";

    PanelValues extended;
    extended.nPanelId = 144;
    extended.codecNames = {{kVideoCodec, QStringLiteral("libx264")}, {kAudioCodec, QString()}};
    // Ten characters is one more than the nine an extension may have. The refusal comes back
    // through the pointer and the call returns false.
    extended.texts = {{kExtension, QString(10, u'e')}};
    QString refusal;
    EXPECT_FALSE(RecordFromPanel(extended, 0, 0, record, &refusal));
    EXPECT_EQ(refusal, u"Der Text im Feld \"Dateierweiterung\" ist zu lang.\nEs sind höchstens 9 Zeichen erlaubt.");
    extended.texts = {{kExtension, QStringLiteral("mp4")}};
    // The same record is filled again; the flags come from the codec names, not from checks.
    ASSERT_TRUE(RecordFromPanel(extended, 0, 0, record));
    EXPECT_EQ(record.bVideo, 1);
    EXPECT_EQ(record.bAudio, 0) << "\"ohne Audio\" has no codec name";
}

TEST_F(PanelRecordTest, SavedProfileNamesComeFromTheFileNameAndMustMakeAVisibleFile)
{
    // The name is the file name without its ".profile" ending, and dots inside the name stay.
    EXPECT_EQ(ProfileNameFromPath(QStringLiteral("/p/Mein Profil.profile")), u"Mein Profil");
    EXPECT_EQ(ProfileNameFromPath(QStringLiteral("/p/a.b.profile")), u"a.b");

    const QString unusable = QStringLiteral(
        "Dieser Dateiname kann nicht als Profilname verwendet werden.\nDer Name darf nicht leer sein und nicht mit "
        "einem Punkt beginnen.");
    // ".profile" gives an empty name, which is refused with the same text as names that begin with
    // a dot.
    EXPECT_EQ(ProfileNameRefusal(ProfileNameFromPath(QStringLiteral("/p/.profile"))), unusable);
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral(".")), unusable);
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral("..")), unusable);
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral(".versteckt")), unusable);
    // Characters that only another system forbids in file names are fine here.
    EXPECT_EQ(ProfileNameRefusal(QStringLiteral("a:b*c?\"<>|\\")), u"");
    // 118 characters are accepted and 119 are refused.
    EXPECT_EQ(ProfileNameRefusal(QString(118, u'n')), u"");
    EXPECT_EQ(ProfileNameRefusal(QString(119, u'n')),
              u"Der Profilname ist zu lang.\nEs sind höchstens 118 Zeichen erlaubt.");
}

TEST(SaveFileDialog, FilterPairsBecomeTheDialogsFiltersWithTheirTextsAsGiven)
{
    // The input is pairs of text and pattern separated by "|" and ends with "||". Each pair
    // becomes "text (patterns)" even if the text already shows the patterns. "*.*" becomes "*",
    // patterns joined by ";" are joined by spaces, and an empty input gives an empty list.
    EXPECT_EQ(ui::NameFiltersOf(QStringLiteral("Kestrix Profile (*.profile)|*.profile|Alle Dateien (*.*)|*.*||")),
              (QStringList{QStringLiteral("Kestrix Profile (*.profile) (*.profile)"),
                           QStringLiteral("Alle Dateien (*.*) (*)")}));
    EXPECT_EQ(ui::NameFiltersOf(QStringLiteral("Bilder|*.png;*.jpg||")),
              QStringList{QStringLiteral("Bilder (*.png *.jpg)")});
    EXPECT_TRUE(ui::NameFiltersOf(QString()).isEmpty());
}

} // namespace
