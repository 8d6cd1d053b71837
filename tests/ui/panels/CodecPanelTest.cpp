// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panels with real widgets: filled from records, read back, and edited as a user does.
#include "tests/support/FilledPanelValues.h"
#include "tests/ui/panels/PanelTestSupport.h"

#include "main/engine/command/ArgumentBuilder.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/PanelRecord.h"
#include "main/profiles/ProfileFile.h"
#include "main/ui/CDlgCodecs.h"
#include "resources/MainIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

namespace {

// Fixture for the codec panels. It builds each panel on the host widget supplied by PanelTest, at
// the placeholder rectangle, and adds lookups of controls by their IDs.
class CodecPanelTest : public PanelTest
{
protected:
    std::unique_ptr<CDlgCodecs> Show(const CODECS_DATEN& record)
    {
        // EXPECT_NE records a failed creation without leaving the helper, and the null pointer is
        // returned to the caller.
        std::unique_ptr<CDlgCodecs> panel = CDlgCodecs::Create(record, &m_host, kPlaceholder);
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) {
            // As the profile choice does after placing the panel.
            panel->UpdateCodecVisibility();
        }
        return panel;
    }

    // Whether the control is shown inside the shown panel.
    static bool Visible(const CDlgCodecs& panel, int nID)
    {
        const QWidget* control = panel.GetDlgItem(nID);
        // isVisibleTo asks whether the control would show whenever the panel shows, so the answer
        // does not depend on the host being on screen. An unknown ID counts as not visible.
        return control != nullptr && control->isVisibleTo(&panel);
    }

    static QComboBox* Combo(const CDlgCodecs& panel, int nID)
    {
        // Null when the ID is unknown or the control is not a combo box.
        return qobject_cast<QComboBox*>(panel.GetDlgItem(nID));
    }
};

// Every member of the values, so that a failed comparison says which differs.
std::string Dump(const PanelValues& v)
{
    // Writes each member on its own line, as name=value or name=- when it holds nothing, so
    // comparing two dumps makes gtest point at the differing line. For example, nLevel 51 gives
    // "nLevel=51".
    QStringList lines{QStringLiteral("panel %1").arg(v.nDialog)};
    auto line = [&lines](const char* name, const auto& member, auto format) {
        lines << QStringLiteral("%1=%2").arg(QLatin1String(name), member ? format(*member) : QStringLiteral("-"));
    };
    auto text = [](const QString& value) { return u'"' + value + u'"'; };
    auto number = [](auto value) { return QString::number(value); };
    auto codec = [](const CodecChoice& choice) {
        return QStringLiteral("%1 %2").arg(choice.nIndex).arg(choice.csName);
    };
    // Six hex digits padded with zeros, so 0x00ff00 prints as "00ff00" and 255 prints as "0000ff".
    auto colour = [](std::uint32_t value) { return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')); };
    line("csCodec", v.csCodec, text);
    line("csExt", v.csExt, text);
    line("csFrameanzahl", v.csFrameanzahl, text);
    line("csStartposition", v.csStartposition, text);
    line("csLaenge", v.csLaenge, text);
    line("csBreite", v.csBreite, text);
    line("csHoehe", v.csHoehe, text);
    line("csFramerate", v.csFramerate, text);
    line("bVideo", v.bVideo, number);
    line("bAudio", v.bAudio, number);
    line("csBitrate", v.csBitrate, text);
    line("bProgressiv", v.bProgressiv, number);
    line("bSchnell", v.bSchnell, number);
    line("nLevel", v.nLevel, number);
    line("nModusVp8", v.nModusVp8, number);
    line("csCRFVp8", v.csCRFVp8, text);
    line("csQMin", v.csQMin, text);
    line("csQMax", v.csQMax, text);
    line("nModusEx", v.nModusEx, number);
    line("csCRFEx", v.csCRFEx, text);
    line("video", v.video, codec);
    line("audio", v.audio, codec);
    line("csAudioBitrate", v.csAudioBitrate, text);
    line("csSamplerate", v.csSamplerate, text);
    line("cAudioTyp", v.cAudioTyp, number);
    line("bBildserie", v.bBildserie, number);
    line("crTransparent", v.crTransparent, colour);
    return lines.join(u'\n').toStdString();
}

TEST_F(CodecPanelTest, EveryBuiltinProfileShowsWhatItsRecordSaysAndConvertsAlike)
{
    // For each built-in row from 1 up to the count, the panel is compared with the values computed
    // straight from the record, and then both are sent through the argument builder.
    for (int row = 1; row <= kBuiltinProfileCount; ++row) {
        SCOPED_TRACE(QStringLiteral("row %1: %2").arg(row).arg(TextOf(Builtin(row).szName)).toStdString());
        std::unique_ptr<CDlgCodecs> panel = Show(Builtin(row));
        ASSERT_NE(panel, nullptr);
        const PanelValues shown = panel->Values();
        const PanelValues expected = FilledPanelValues(Builtin(row));
        EXPECT_EQ(Dump(shown), Dump(expected));

        // The recorder lives only for this iteration's builds, so whatever boxes the builder
        // raises are caught per row.
        MessageBoxRecorder boxes;
        const BatchArguments fromPanel = BuildArguments(shown, 0);
        const BatchArguments fromRecord = BuildArguments(expected, 0);
        EXPECT_EQ(fromPanel.bAccepted, fromRecord.bAccepted);
        EXPECT_EQ(fromPanel.command.arguments.Text(), fromRecord.command.arguments.Text());
        EXPECT_EQ(fromPanel.command.bBildserie, fromRecord.command.bBildserie);
        EXPECT_EQ(fromPanel.command.crTransparent, fromRecord.command.crTransparent);
        EXPECT_EQ(fromPanel.command.dFramerate, fromRecord.command.dFramerate);
        // Only the rename panel, which the builder never gets in a real batch, has no codec keyword.
        EXPECT_EQ(fromPanel.bAccepted, row != 1);
    }
    // One profile's string written out, so that both sides cannot be wrong alike.
    std::unique_ptr<CDlgCodecs> mpeg2 = Show(Builtin(2));
    EXPECT_EQ(BuildArguments(mpeg2->Values(), 0).command.arguments.Text(),
              QStringLiteral(" -y -threads 0 -g 15 -mbd rd -trellis 2 -cmp 2 -subcmp 2 -bf 2 -bufsize 30000K -minrate "
                             "30000.00K -maxrate 30000.00K -vb 30000.00K -ab 384.00K -ar 48.000K -r 25.00 -s "
                             "1920x1080 -vcodec mpeg2video -flags +ilme+ildct"));
    // For the VP9 profile only the start of the string is pinned.
    std::unique_ptr<CDlgCodecs> webm = Show(Builtin(18));
    EXPECT_TRUE(BuildArguments(webm->Values(), 0)
                    .command.arguments.Text()
                    .startsWith(QStringLiteral(" -y -threads 0 -crf 40 -vb 0 -vcodec libvpx-vp9")));
}

// Every field of the record that the template has a control for; the others as a fresh record has them.
CODECS_DATEN ExpectedCopy(const CODECS_DATEN& record)
{
    // Starts from a zeroed record, so fields that have no control stay as a fresh record has them.
    // A failing RecordFromPanel is recorded, but the copy is still returned.
    CODECS_DATEN expected{};
    const PanelValues values = FilledPanelValues(record);
    EXPECT_TRUE(RecordFromPanel(values, expected));
    return expected;
}

TEST_F(CodecPanelTest, ReadingAFilledPanelGivesBackTheRecordAlsoThroughAProfileFile)
{
    struct Case
    {
        int row;
        const char* fields; // what the copy must hold, besides the zero fields
    };
    // Each case lists DescribeRecord lines that must be present. Rows 5, 17 and 18 cover the three
    // templates with fields, and row 1 covers the rename panel.
    const Case cases[] = {
        {5, "nDialog=109 szCodec=MP4 szExt=mp4 nBreite=1920 nHoehe=1080 dBitrate=15000 dFramerate=50 bVideo=1 "
            "bAudio=1 nLevel=51 cAudioTyp=0 dAudioBitrate=384 dSamplerate=48 crTransparent=00ff00"},
        {17, "nDialog=143 szCodec=VP8 szExt=webm nBreite=640 nHoehe=360 dBitrate=700 dFramerate=25 bVideo=1 "
             "bAudio=1 nModus=2 cCRF=10 cQMin=4 cQMax=63 dAudioBitrate=64 dSamplerate=48"},
        {18, "nDialog=144 szExt=webm nBreite=640 nHoehe=360 dBitrate=700 dFramerate=25 bVideo=1 bAudio=1 nModus=2 "
             "cCRF=40 cVideoCodec=1 cAudioCodec=1 dAudioBitrate=96 dSamplerate=48 crTransparent=00ff00"},
        {1, "nDialog=135 nFlags=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const CODECS_DATEN& original = Builtin(c.row);
        std::unique_ptr<CDlgCodecs> panel = Show(original);
        CODECS_DATEN copy{};
        ASSERT_TRUE(panel->ReadPanel(copy));
        const QString described = DescribeRecord(copy);
        // Tokens are split at spaces and each must equal a whole line of the description. So
        // "nModus=2" cannot be satisfied by a line such as "nModusEx=2".
        for (const QString& field : QString::fromUtf8(c.fields).split(u' ')) {
            EXPECT_TRUE(described.split(u'\n').contains(field)) << field.toStdString() << "\n"
                                                                << described.toStdString();
        }
        // Beyond the listed fields, the whole description must match the copy made from the
        // computed values, which catches fields that are set but not listed.
        EXPECT_EQ(described, DescribeRecord(ExpectedCopy(original)));

        // Through a file and into a new panel: the same values again.
        const QString path = m_dir.filePath(QStringLiteral("copy%1.profile").arg(c.row));
        SetText(copy.szName, u"Kopie");
        ASSERT_TRUE(WriteProfile(path, copy));
        CODECS_DATEN loaded{};
        ASSERT_TRUE(ReadProfile(path, loaded));
        // Codec lists are attached to the loaded record as to any other, so row 18's codec boxes
        // can be filled again before the panels are compared.
        AssignCodecLists(loaded);
        std::unique_ptr<CDlgCodecs> again = Show(loaded);
        EXPECT_EQ(Dump(again->Values()), Dump(panel->Values()));
    }
}

TEST_F(CodecPanelTest, TheMp4ProfileShowsItsLevelFastConversionAndAc3)
{
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(5));
    // Row 5 uses template 109, which has a level box and a fast box but no mode box.
    EXPECT_EQ(panel->GetTemplateId(), 109);
    EXPECT_EQ(panel->GetDlgItemText(IDC_CODEC), u"MP4");
    EXPECT_TRUE(Visible(*panel, IDC_LEVEL));
    EXPECT_TRUE(Visible(*panel, IDC_STATIC_LEVEL));
    // The record's level 51 selects this entry in the level box.
    EXPECT_EQ(Combo(*panel, IDC_LEVEL)->currentText(), u"5.1  (max 4096 x 2160 / 28.5fps)");
    EXPECT_TRUE(Visible(*panel, IDC_FAST));
    EXPECT_EQ(panel->IsDlgButtonChecked(IDC_FAST), 0);
    EXPECT_EQ(panel->IsDlgButtonChecked(IDC_AUDIO_AC3), 1);
    EXPECT_EQ(panel->IsDlgButtonChecked(IDC_AUDIO_AAC), 0);
    EXPECT_EQ(panel->GetDlgItemText(IDC_BITRATE), u"15000.00");
    EXPECT_EQ(panel->GetDlgItemText(IDC_SAMPLERATE), u"48.000");
    EXPECT_FALSE(Visible(*panel, IDC_MODE_143)) << "the template has no mode box";
    // The panel takes exactly the rectangle that Show passed to Create.
    EXPECT_EQ(panel->geometry(), kPlaceholder);
}

TEST_F(CodecPanelTest, TheMp4AudioTypeIsReadFromItsRadioButtons)
{
    // Row 13 has AAC checked, which is read back as audio type 1.
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(13)); // AAC
    CODECS_DATEN copy{};
    ASSERT_TRUE(panel->ReadPanel(copy));
    EXPECT_EQ(copy.cAudioTyp, 1);
    EXPECT_TRUE(BuildArguments(panel->Values(), 0).command.arguments.Text().contains(QStringLiteral(" -acodec aac ")));

    // Neither button checked: the type that means none, and no audio codec fragment.
    panel->CheckRadioButton(IDC_AUDIO_AC3, IDC_AUDIO_AAC, 0);
    ASSERT_TRUE(panel->ReadPanel(copy));
    EXPECT_EQ(copy.cAudioTyp, 214);
    EXPECT_FALSE(BuildArguments(panel->Values(), 0).command.arguments.Text().contains(QStringLiteral(" -acodec ")));

    // Without audio the type is not stored, and the builder writes AC-3.
    panel->CheckDlgButton(IDC_AUDIO, 0);
    ASSERT_TRUE(panel->ReadPanel(copy));
    EXPECT_EQ(copy.cAudioTyp, 0);
    EXPECT_TRUE(BuildArguments(panel->Values(), 0).command.arguments.Text().contains(QStringLiteral(" -acodec ac3 ")));
}

TEST_F(CodecPanelTest, AnotherKeywordHidesTheLevelWhichStillCountsAfterSwitchingBack)
{
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(5));
    // Keyboard focus and typed keys reach the controls only while their window is active.
    QApplication::setActiveWindow(&m_host);
    auto* codec = qobject_cast<QLineEdit*>(panel->GetDlgItem(IDC_CODEC));
    QWidget* width = panel->GetDlgItem(IDC_WIDTH);

    codec->setFocus();
    codec->selectAll();
    QTest::keyClicks(codec, QStringLiteral("MPEG2"));
    EXPECT_TRUE(Visible(*panel, IDC_LEVEL)) << "nothing changes while the field is being typed in";
    width->setFocus();
    // The keyword is applied when the field loses focus, and the level controls then hide for
    // MPEG2.
    EXPECT_FALSE(Visible(*panel, IDC_LEVEL));
    EXPECT_FALSE(Visible(*panel, IDC_STATIC_LEVEL));
    EXPECT_FALSE(Visible(*panel, IDC_FAST));
    EXPECT_EQ(panel->Values().nLevel, 51) << "a hidden level still counts";

    codec->setFocus();
    codec->selectAll();
    QTest::keyClicks(codec, QStringLiteral("mp4"));
    width->setFocus();
    // Typing lowercase "mp4" brings the level back, so the keyword is matched regardless of case.
    EXPECT_TRUE(Visible(*panel, IDC_LEVEL));
    EXPECT_TRUE(
        BuildArguments(panel->Values(), 0).command.arguments.Text().contains(QStringLiteral(" -level 51 -bt 144K")));
}

TEST_F(CodecPanelTest, TheVp8PanelFallsBackToConstantQualityAndHidesProgressive)
{
    CODECS_DATEN record = Builtin(17);
    // Mode 0 is replaced by the constant quality entry when the panel is shown.
    record.nModus = 0;
    std::unique_ptr<CDlgCodecs> panel = Show(record);
    EXPECT_EQ(Combo(*panel, IDC_MODE_143)->currentText(), u"Konstanter Qualitätsmodus");
    EXPECT_TRUE(Visible(*panel, IDC_MODE_143)) << "shown for the keyword VP8";
    EXPECT_TRUE(Visible(*panel, IDC_STATIC_MODUS));
    EXPECT_FALSE(Visible(*panel, IDC_PROGRESSIVE));
    EXPECT_EQ(panel->GetDlgItemText(IDC_CRF_143), u"10");
    EXPECT_EQ(panel->GetDlgItemText(IDC_QMAX), u"63");
}

TEST_F(CodecPanelTest, TheExtendedPanelShowsModeAndQualityForWebmAndCodecsWithModesAndTheModeDecidesWhatCanBeEdited)
{
    const int modeControls[] = {IDC_MODE_144, IDC_STATIC_MODUS_EX, IDC_CRF_144, IDC_STATIC_QUALITAET};
    CODECS_DATEN copied = Builtin(8);
    copied.cVideoCodec = 2; // "Kopieren"
    std::unique_ptr<CDlgCodecs> mp4 = Show(copied);
    for (int nID : modeControls) {
        EXPECT_FALSE(Visible(*mp4, nID)) << nID;
    }
    EXPECT_EQ(Combo(*mp4, IDC_VIDEO_CODEC)->currentText(), u"Kopieren");
    EXPECT_EQ(Combo(*mp4, IDC_AUDIO_CODEC)->currentText(), u"AAC");
    // The extended template does not let the extension be edited.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(mp4->GetDlgItem(IDC_EXTENSION))->isReadOnly());

    // x264 has its modes; a profile saved before it had them shows its bitrate, by which it converts.
    std::unique_ptr<CDlgCodecs> x264 = Show(Builtin(8));
    for (int nID : modeControls) {
        EXPECT_TRUE(Visible(*x264, nID)) << nID;
    }
    EXPECT_EQ(Combo(*x264, IDC_VIDEO_CODEC)->currentText(), u"H264 / X264");
    EXPECT_EQ(Combo(*x264, IDC_MODE_144)->currentText(), u"Variable Bitrate");
    // x264 saved in variable bitrate mode disables the CRF field and enables the bitrate field.
    EXPECT_FALSE(x264->GetDlgItem(IDC_CRF_144)->isEnabled());
    EXPECT_TRUE(x264->GetDlgItem(IDC_BITRATE)->isEnabled());

    std::unique_ptr<CDlgCodecs> webm = Show(Builtin(18));
    for (int nID : modeControls) {
        EXPECT_TRUE(Visible(*webm, nID)) << nID;
    }
    QComboBox* mode = Combo(*webm, IDC_MODE_144);
    EXPECT_EQ(mode->currentText(), u"Konstanter Qualitätsmodus");
    EXPECT_FALSE(webm->GetDlgItem(IDC_BITRATE)->isEnabled()) << "constant quality uses no bitrate";
    EXPECT_TRUE(webm->GetDlgItem(IDC_CRF_144)->isEnabled());

    // The user picks "Variable Bitrate" with the keyboard.
    QApplication::setActiveWindow(&m_host);
    mode->setFocus();
    // Key_Up selects the previous entry, so "Variable Bitrate" sits directly above constant
    // quality, and Values then reports mode 1.
    QTest::keyClick(mode, Qt::Key_Up);
    ASSERT_EQ(mode->currentText(), u"Variable Bitrate");
    EXPECT_FALSE(webm->GetDlgItem(IDC_CRF_144)->isEnabled());
    EXPECT_TRUE(webm->GetDlgItem(IDC_BITRATE)->isEnabled());
    EXPECT_EQ(webm->Values().nModusEx, 1);
    EXPECT_TRUE(BuildArguments(webm->Values(), 0)
                    .command.arguments.Text()
                    .contains(QStringLiteral(" -threads 0 -vb 700.00K ")));
}

TEST_F(CodecPanelTest, AnExtendedRecordWithoutListsShowsEmptyCodecBoxes)
{
    CODECS_DATEN record = Builtin(18);
    // The extension "mov" gets no codec lists, which the assertion on pVideoCodecs confirms.
    SetText(record.szExt, u"mov");
    AssignCodecLists(record);
    ASSERT_EQ(record.pVideoCodecs, nullptr);
    std::unique_ptr<CDlgCodecs> panel = Show(record);
    EXPECT_EQ(Combo(*panel, IDC_VIDEO_CODEC)->count(), 0);
    EXPECT_EQ(Combo(*panel, IDC_AUDIO_CODEC)->count(), 0);
    const PanelValues values = panel->Values();
    // The sentinel "?" would appear only if the optional were empty. Expecting "" shows the
    // optional holds a choice whose name is empty.
    EXPECT_EQ(values.video.value_or(CodecChoice{-1, QStringLiteral("?"), QString()}).csName, u"");
    EXPECT_EQ(values.audio.value_or(CodecChoice{-1, QStringLiteral("?"), QString()}).csName, u"");
    CODECS_DATEN copy{};
    ASSERT_TRUE(panel->ReadPanel(copy));
    // With nothing selected the index is stored as 255, and the video and audio flags read as 0.
    EXPECT_EQ(copy.cVideoCodec, 255) << "no selection";
    EXPECT_EQ(copy.bVideo, 0);
    EXPECT_EQ(copy.bAudio, 0);
}

TEST_F(CodecPanelTest, TooltipsComeFromTheStringsAndFromTheChosenEntry)
{
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(8));
    // Sends a ToolTip help event at (5, 5) and reads QToolTip, giving an empty text when no
    // tooltip was shown.
    auto hover = [](QWidget* control) {
        QHelpEvent over(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &over);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hover(panel->GetDlgItem(IDC_EXTENSION)), u"") << "no string, no tooltip";
    // The codec boxes take their tooltip from the chosen entry, not from a fixed string.
    EXPECT_EQ(hover(panel->GetDlgItem(IDC_AUDIO_CODEC)), u"Codec ist AAC, Notwendig für Flash Wiedergabe");
    EXPECT_EQ(hover(panel->GetDlgItem(IDC_VIDEO_CODEC)), u"Codec ist x264");
    EXPECT_EQ(hover(panel->GetDlgItem(IDC_FRAMERATE)),
              u"Anzahl der Bilder / Sekunde.\nNormal sind 25 Bilder / Sekunde.");

    std::unique_ptr<CDlgCodecs> webm = Show(Builtin(18));
    EXPECT_TRUE(
        hover(webm->GetDlgItem(IDC_MODE_144)).startsWith(u"Es wird nur der Qualitätswert (CRF) verwendet.\nCRF=4"));
}

TEST_F(CodecPanelTest, TheCardsEncodersAreOfferedOnlyOnceTheyWorkAndAProfileOfOneFallsBackUntilThen)
{
    const CODECS_DATEN& vaapi = HardwareProfiles()[0];
    auto texts = [](const QComboBox* box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i) {
            all << box->itemText(i);
        }
        return all;
    };
    // An empty working list means the VAAPI profile's own encoder is not offered, so the panel
    // falls back to the first entry.
    SetWorkingHardwareEncoders({});
    std::unique_ptr<CDlgCodecs> panel = Show(vaapi);
    QComboBox* video = Combo(*panel, IDC_VIDEO_CODEC);
    EXPECT_EQ(texts(video), (QStringList{"H264 / X264", "H265 / X265", "Kopieren", "AV1 (SVT-AV1)"}));
    EXPECT_EQ(video->currentText(), u"H264 / X264") << "the card's encoder does not work here";

    // The probe answers: the card's H.264 encoder works; the profile's own entry is chosen now.
    const QString node = QStringLiteral("/dev/dri/renderD128");
    SetWorkingHardwareEncoders({{QStringLiteral("h264_vaapi"), node}});
    // After the list changes, the refresh adds the card's entry as the fifth item. Since the user
    // had not chosen anything, the profile's entry is selected.
    panel->RefreshVideoCodecs();
    EXPECT_EQ(texts(video),
              (QStringList{"H264 / X264", "H265 / X265", "Kopieren", "AV1 (SVT-AV1)", "H264 / VAAPI (Grafikkarte)"}));
    EXPECT_EQ(video->currentText(), u"H264 / VAAPI (Grafikkarte)");
    const PanelValues values = panel->Values();
    EXPECT_EQ(values.video, (CodecChoice{4, QStringLiteral("h264_vaapi"), node}));
    EXPECT_TRUE(BuildArguments(values, 0).command.arguments.Text().contains(QStringLiteral(
        " -vaapi_device /dev/dri/renderD128 -vf scale=1920:1080,format=nv12,hwupload -vcodec h264_vaapi ")));
    CODECS_DATEN copy{};
    ASSERT_TRUE(panel->ReadPanel(copy));
    EXPECT_EQ(copy.cVideoCodec, 4) << "the list's index, not the box's position";

    // A choice of the user's stays when the answer comes.
    panel = Show(vaapi);
    QApplication::setActiveWindow(&m_host);
    video = Combo(*panel, IDC_VIDEO_CODEC);
    video->setFocus();
    // Key_Home selects the first entry through the keyboard, which makes it the user's choice. The
    // refresh must keep that choice.
    QTest::keyClick(video, Qt::Key_Home);
    ASSERT_EQ(video->currentText(), u"H264 / X264");
    panel->RefreshVideoCodecs();
    EXPECT_EQ(video->currentText(), u"H264 / X264");
    // Resets the shared list of working encoders, so later tests start again with none.
    SetWorkingHardwareEncoders({});
}

TEST_F(CodecPanelTest, FastConversionAndTheCrfHintsFollowTheChosenVideoCodec)
{
    auto hover = [](QWidget* control) {
        QHelpEvent over(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &over);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Today's H.265 and AV1 profiles.
    const CODECS_DATEN& currentH265 = CurrentFormatProfiles()[0];
    const CODECS_DATEN& currentAv1 = CurrentFormatProfiles()[1];
    std::unique_ptr<CDlgCodecs> h265 = Show(currentH265);
    EXPECT_TRUE(Visible(*h265, IDC_FAST));
    EXPECT_EQ(qobject_cast<QCheckBox*>(h265->GetDlgItem(IDC_FAST))->text(), u"Schnelle Konvertierung");
    EXPECT_TRUE(
        hover(h265->GetDlgItem(IDC_CRF_144)).startsWith(u"Qualitätswert (CRF) für H.265 im Bereich von 0 bis 51"));
    EXPECT_TRUE(hover(h265->GetDlgItem(IDC_MODE_144)).contains(u"CRF=0 bis 51 (H.265)."));
    // Clicking checks the fast box, and the builder then adds the veryfast preset after libx265.
    QTest::mouseClick(h265->GetDlgItem(IDC_FAST), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(
        BuildArguments(h265->Values(), 0).command.arguments.Text().contains(u" -vcodec libx265 -preset veryfast "));

    std::unique_ptr<CDlgCodecs> av1 = Show(currentAv1);
    EXPECT_TRUE(Visible(*av1, IDC_FAST));
    EXPECT_TRUE(hover(av1->GetDlgItem(IDC_CRF_144)).startsWith(u"Qualitätswert (CRF) für AV1 im Bereich von 1 bis 63"));

    // Today's H.264 profile by constant quality names x264's range; x264 has no fast preset.
    std::unique_ptr<CDlgCodecs> h264 = Show(CurrentFormatProfiles()[6]);
    // CurrentFormatProfiles()[6] is in constant quality mode with CRF 23, so its bitrate field is
    // disabled.
    EXPECT_EQ(Combo(*h264, IDC_MODE_144)->currentText(), u"Konstanter Qualitätsmodus");
    EXPECT_EQ(h264->GetDlgItemText(IDC_CRF_144), u"23");
    EXPECT_FALSE(h264->GetDlgItem(IDC_BITRATE)->isEnabled());
    EXPECT_FALSE(Visible(*h264, IDC_FAST));
    EXPECT_EQ(hover(h264->GetDlgItem(IDC_CRF_144)),
              u"Qualitätswert (CRF) für H.264 im Bereich von 0 bis 51, üblich sind 18 bis 28.\nKleinere Werte "
              u"erzeugen eine bessere Qualität.");
    EXPECT_TRUE(hover(h264->GetDlgItem(IDC_MODE_144)).contains(u"CRF=0 bis 51 (H.264)."));

    // H.264 and VP9 keep their arguments: the box is not offered for them.
    EXPECT_FALSE(Visible(*Show(Builtin(8)), IDC_FAST));
    std::unique_ptr<CDlgCodecs> vp9 = Show(Builtin(18));
    EXPECT_FALSE(Visible(*vp9, IDC_FAST));
    EXPECT_EQ(hover(vp9->GetDlgItem(IDC_CRF_144)),
              u"Qualitätswert (CRF) im Bereich von 4 bis 63.\nKleinere Werte erzeugen eine bessere Qualität.");
}

TEST_F(CodecPanelTest, TheRenamePanelShowsOnlyItsLargeBlueText)
{
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(1));
    auto* text = qobject_cast<QLabel*>(panel->GetDlgItem(IDC_STATIC_UMBENENNEN));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), u"Umbenennen von Dateien");
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(10, 10, 250));
    // The label's line height must stay within 24 to 28 pixels.
    EXPECT_LE(QFontMetrics(text->font()).height(), 28);
    EXPECT_GE(QFontMetrics(text->font()).height(), 24);
    // The largest size whose cell fits: one pixel more would not.
    QFont larger = text->font();
    larger.setPixelSize(text->font().pixelSize() + 1);
    // A font one pixel larger would be taller than 28, so the size chosen is the largest one that
    // fits.
    EXPECT_GT(QFontMetrics(larger).height(), 28);
    EXPECT_FALSE(text->autoFillBackground());
    // The client area holds only this label.
    EXPECT_EQ(panel->GetClientArea()->findChildren<QWidget*>().size(), 1);
    PanelValues nothing;
    nothing.nDialog = 135;
    // Apart from its template number 135, the rename panel reports no values.
    EXPECT_EQ(panel->Values(), nothing) << "no text field";
}

TEST_F(CodecPanelTest, AnyTextIsTakenWithoutHarmAndTextsTooLongForTheRecordAreRefused)
{
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(5));
    // Text that does not parse is read without refusal. "abc" gives 0, "44,1" stops at the comma
    // and gives 44, and "-5x" gives -5.
    panel->SetDlgItemText(IDC_WIDTH, QStringLiteral("abc"));
    panel->SetDlgItemText(IDC_SAMPLERATE, QStringLiteral("44,1"));
    panel->SetDlgItemText(IDC_BITRATE, QStringLiteral("99999999999999999999999"));
    panel->SetDlgItemText(IDC_FRAME_COUNT, QStringLiteral("-5x"));
    CODECS_DATEN copy{};
    ASSERT_TRUE(panel->ReadPanel(copy));
    EXPECT_EQ(copy.nBreite, 0);
    EXPECT_EQ(copy.dSamplerate, 44.0);
    EXPECT_EQ(copy.nFrameanzahl, -5);
    EXPECT_TRUE(BuildArguments(panel->Values(), 0).command.arguments.Text().contains(QStringLiteral(" -ar 44.000K")));

    // 49 characters fit the keyword's array, 50 do not; 9 and 10 for the extension.
    panel->SetDlgItemText(IDC_CODEC, QString(49, u'x'));
    panel->SetDlgItemText(IDC_EXTENSION, QString(9, u'e'));
    ASSERT_TRUE(panel->ReadPanel(copy));
    EXPECT_EQ(TextOf(copy.szCodec).size(), 49);

    SetText(copy.szName, u"unverändert");
    panel->SetDlgItemText(IDC_CODEC, QString(50, u'x'));
    EXPECT_FALSE(panel->ReadPanel(copy));
    // A refused read raises exactly one message box, which m_messages records.
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_EQ(m_messages.Texts().last(),
              u"Der Text im Feld \"Codec\" ist zu lang.\nEs sind höchstens 49 Zeichen erlaubt.");
    EXPECT_EQ(TextOf(copy.szName), u"unverändert") << "a refused read leaves the record alone";

    panel->SetDlgItemText(IDC_CODEC, QStringLiteral("MP4"));
    panel->SetDlgItemText(IDC_EXTENSION, QString(10, u'e'));
    EXPECT_FALSE(panel->ReadPanel(copy));
    EXPECT_EQ(m_messages.Texts().last(),
              u"Der Text im Feld \"Ext\" ist zu lang.\nEs sind höchstens 9 Zeichen erlaubt.");
}

TEST_F(CodecPanelTest, NoTextInAnyFieldUpsetsThePanel)
{
    // Empty, blank, signed, overflowing, non-numeric and non-ASCII texts, plus a lone surrogate,
    // are put into every line edit.
    const QString texts[] = {QString(),
                             QStringLiteral(" \t-"),
                             QStringLiteral("+"),
                             QStringLiteral("1e999"),
                             QStringLiteral("-1e999"),
                             QStringLiteral("nan"),
                             QStringLiteral("0x1F"),
                             QStringLiteral("äöü߀"),
                             QString(1, QChar(0xD800)),
                             QString(400, u'9'),
                             QStringLiteral("-2147483649")};
    for (int row : {5, 17, 18}) {
        std::unique_ptr<CDlgCodecs> panel = Show(Builtin(row));
        for (const QString& text : texts) {
            for (QLineEdit* edit : panel->findChildren<QLineEdit*>()) {
                edit->setText(text);
            }
            CODECS_DATEN copy{};
            // The extension's limit of 9 is the smallest of the field limits. So " \t-" (3
            // characters) reads, while "-2147483649" (11) and the 400 nines are refused.
            const bool fits = text.size() <= 9;
            EXPECT_EQ(panel->ReadPanel(copy), fits) << row << " " << text.toStdString();
            MessageBoxRecorder boxes;
            // The builder's result is not checked; the call must simply return for every text.
            BuildArguments(panel->Values(), 0);
        }
    }
}

TEST_F(CodecPanelTest, EscapeAndEnterInAPanelLeaveItOpen)
{
    std::unique_ptr<CDlgCodecs> panel = Show(Builtin(5));
    QApplication::setActiveWindow(&m_host);
    QWidget* codec = panel->GetDlgItem(IDC_CODEC);
    codec->setFocus();
    // Escape and Return would close an ordinary dialog, but the panel must stay shown.
    QTest::keyClick(codec, Qt::Key_Escape);
    QTest::keyClick(codec, Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(CodecPanelTest, EveryFieldIsNamedByItsLabel)
{
    for (int row : {5, 17, 18}) {
        std::unique_ptr<CDlgCodecs> panel = Show(Builtin(row));
        // Only direct children of the client area are checked. Labels are skipped, and buttons and
        // group boxes count as named by their own text.
        for (QWidget* control : panel->GetClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLabel*>(control) != nullptr) {
                continue;
            }
            const bool ownText = qobject_cast<QAbstractButton*>(control) != nullptr || control->inherits("QGroupBox");
            EXPECT_TRUE(ownText || !control->accessibleName().isEmpty())
                << row << " " << control->metaObject()->className();
        }
        EXPECT_EQ(panel->GetDlgItem(IDC_BITRATE)->accessibleName(), u"Bitrate (kBit/Sek)");
        EXPECT_EQ(panel->GetDlgItem(IDC_SAMPLERATE)->accessibleName(), u"Audio-Samplerate (kHz)");
        // Only row 17 has the QMin field, and only the other two rows have the transparent colour
        // field.
        if (row == 17) {
            EXPECT_EQ(panel->GetDlgItem(IDC_QMIN)->accessibleName(), u"QMin");
        }
        if (row != 17) {
            EXPECT_EQ(panel->GetDlgItem(IDC_TRANSPARENT)->accessibleName(),
                      u"Transparente Farbe für Bildserien von PNG Eingabedateien");
        }
    }
}

} // namespace
