// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The group and profile boxes, the panel they create and saving a profile, in a plain host window.
#include "tests/ui/panels/PanelTestSupport.h"

#include "common/ui/SaveFileDialog.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/ProfileFile.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgCodecs.h"
#include "main/ui/ProfileBoxes.h"
#include "resources/MainIds.h"
#include "tests/support/ScopedEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace {

// Each test gets ProfileBoxes wired to two combo boxes in the host window, with its hooks recorded
// in counters and flags. The save-file dialog is replaced by a queue of prepared answers.
class ProfileBoxesTest : public PanelTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the temporary settings file and the resource tables are in
        // place before the boxes are built.
        PanelTest::SetUp();
        // Both combo boxes are children of m_host, which owns and deletes them.
        m_groups = new QComboBox(&m_host);
        m_profiles = new QComboBox(&m_host);
        ProfileBoxes::Hooks hooks;
        // A fixed rectangle lets tests compare a panel's geometry with kPlaceholder.
        hooks.placeholderRect = [] { return kPlaceholder; };
        // Only the latest state is kept; tests read it after each choice.
        hooks.renameModeChanged = [this](bool on) { m_renameMode = on; };
        // Counts every call, so tests can check exactly how many times the output paths were
        // announced, for example 1 after Start.
        hooks.outputPathsChanged = [this] { ++m_outputUpdates; };
        m_boxes = std::make_unique<ProfileBoxes>(m_groups, m_profiles, &m_host, hooks);
        // Each request is recorded, and the next queued path is returned; with an empty queue the
        // answer is an empty string, which tests use as a cancelled dialog. The handler that was
        // there before is kept for TearDown.
        m_previousDialog = ui::SetSaveFileHandler([this](const ui::SaveFileRequest& request) {
            m_requests.append(request);
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
        // Only the path is set here; MakeFolder creates the folder and stores it in the settings.
        m_folder = m_dir.filePath(QStringLiteral("profile"));
    }

    void TearDown() override
    {
        // The dialog handler is restored and the boxes are destroyed before the base TearDown
        // restores the settings path and empties the resource tables.
        ui::SetSaveFileHandler(m_previousDialog);
        m_boxes.reset();
        PanelTest::TearDown();
    }

    // Selects the entry with exactly this text, then calls the matching handler directly, as a
    // user's choice would; a missing text fails the test.
    void Choose(QComboBox* box, const QString& text, bool group)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        if (group) {
            m_boxes->OnGroupChanged();
        } else {
            m_boxes->OnProfileChanged();
        }
    }

    // Mimics program start: the stored group and profile are written first, because filling the
    // boxes and handling the profile choice read them from the settings.
    void Start(int group, const QString& profile)
    {
        WriteSetting(settings::kProfileGroup, group);
        WriteSetting(settings::kProfile, profile);
        m_boxes->FillGroupBox();
        m_boxes->FillProfileBox();
        m_boxes->OnProfileChanged();
    }

    void MakeFolder()
    {
        // The folder is created before it is stored, because saving refuses a stored folder that
        // does not exist.
        ASSERT_TRUE(QDir().mkpath(m_folder));
        WriteSetting(settings::kProfileFolder, m_folder);
    }

    // The profile box's entries in their listed order.
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < m_profiles->count(); ++i) {
            names << m_profiles->itemText(i);
        }
        return names;
    }

    QComboBox* m_groups = nullptr;
    QComboBox* m_profiles = nullptr;
    std::unique_ptr<ProfileBoxes> m_boxes;
    bool m_renameMode = false;
    int m_outputUpdates = 0;
    QList<ui::SaveFileRequest> m_requests;
    QStringList m_answers;
    ui::SaveFileHandler m_previousDialog;
    QString m_folder;
};

// The texts must match the built-in names character for character, since Choose looks them up with
// findText.
const QString kMp4 = QStringLiteral("MP4 1920x1080 gute Qualität (15000 kBit, 50 fps)");
const QString kWebm = QStringLiteral("WebM 640x360 für Internet (CRF=40, 700 kBit, 25 fps) Ex");
const QString kRename =
    QStringLiteral("**********  Keine Konvertierung, Dateien werden umbenannt (Rename)  **********");

TEST_F(ProfileBoxesTest, ChoosingGroupsAndProfilesStoresThemAndReplacesThePanel)
{
    Start(8, kWebm);
    // Group 8 is listed as the eighth group; "Aktuelle Formate" makes nine entries.
    EXPECT_EQ(m_groups->count(), 9); // the eight groups and "Aktuelle Formate"
    EXPECT_EQ(m_groups->currentText(), u"Webm Codex (nur interne Profile)");
    EXPECT_EQ(Listed().size(), 3);
    EXPECT_EQ(m_profiles->currentText(), kWebm);
    // QPointer turns null when the panel is deleted, which shows below that choosing a profile
    // destroys the old panel.
    QPointer<CDlgCodecs> first = m_boxes->Panel();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->GetTemplateId(), 144);
    EXPECT_EQ(first->geometry(), kPlaceholder);
    EXPECT_TRUE(first->isVisible());
    // Start led to exactly one output-path update.
    EXPECT_EQ(m_outputUpdates, 1);

    Choose(m_groups, QStringLiteral("Alle internen Profile"), true);
    // "Alle internen Profile" is stored as group 0.
    EXPECT_EQ(ReadSetting(settings::kProfileGroup), 0);
    EXPECT_EQ(Listed().size(), 38); // the 31 and the seven of today's formats
    // Changing only the group neither replaces the panel nor announces new output paths.
    EXPECT_EQ(m_boxes->Panel(), first.data()) << "a group alone leaves the panel";

    Choose(m_profiles, kRename, false);
    EXPECT_EQ(ReadSetting(settings::kProfile), kRename);
    EXPECT_TRUE(first.isNull()) << "the old panel is destroyed";
    EXPECT_EQ(m_boxes->Panel()->GetTemplateId(), 135);
    EXPECT_TRUE(m_renameMode);
    // Each profile choice adds one output update: 1 from Start plus 1 here.
    EXPECT_EQ(m_outputUpdates, 2);

    Choose(m_profiles, kMp4, false);
    EXPECT_FALSE(m_renameMode);
    // The level control belongs to the MP4 panel and must be visible once that profile is chosen.
    EXPECT_TRUE(m_boxes->Panel()->GetDlgItem(IDC_LEVEL)->isVisible()) << "visibility applied after the choice";

    // The listing's order: A-Z equal a-z, other characters by their code, so "*" comes first.
    EXPECT_EQ(Listed().first(), kRename);
}

TEST_F(ProfileBoxesTest, WithoutAStoredFolderTheDefaultIsMadeAStoredOneThatIsGoneIsRefused)
{
    // No folder stored: the one in the user's data folder is made and offered.
    const ScopedEnv data("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("daten")).toUtf8());
    Start(0, kMp4);
    // No answers are queued, so this dialog is cancelled after its request is recorded.
    m_boxes->SaveProfileAs();
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].initialFolder, m_dir.filePath(QStringLiteral("daten/Kestrix/Profile")));
    EXPECT_TRUE(QFileInfo(m_requests[0].initialFolder).isDir());

    const QString missing = QStringLiteral("Es gibt noch kein Profil - Verzeichnis oder es existiert nicht mehr.\nErst "
                                           "unter dem Menüpunkt \"Datei / Parameter...\" anlegen");
    // A stored folder that does not exist gives the message, and the save dialog is not opened.
    WriteSetting(settings::kProfileFolder, m_dir.filePath(QStringLiteral("fehlt")));
    m_boxes->SaveProfileAs();
    EXPECT_EQ(m_messages.Texts(), QStringList{missing});
    EXPECT_EQ(m_requests.size(), 1) << "no save dialog";
}

TEST_F(ProfileBoxesTest, TheSaveDialogProposesACopyInTheProfileFolder)
{
    MakeFolder();
    Start(0, kMp4);
    // Nothing is queued, so the dialog returns empty, nothing is written and no message appears.
    m_boxes->SaveProfileAs(); // cancelled
    ASSERT_EQ(m_requests.size(), 1);
    const ui::SaveFileRequest& request = m_requests.first();
    EXPECT_EQ(request.initialFolder, m_folder);
    // The proposal is the shown profile's name with "_Kopie" appended.
    EXPECT_EQ(request.proposedName, kMp4 + QStringLiteral("_Kopie"));
    EXPECT_EQ(request.defaultExtension, u".profile");
    EXPECT_EQ(request.filter, u"Kestrix Profile (*.profile)|*.profile|Alle Dateien (*.*)|*.*||");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_TRUE(QDir(m_folder).isEmpty());
}

TEST_F(ProfileBoxesTest, ABuiltinNameIsRefusedAndAGoodNameIsWrittenAndListedWhereFilesAre)
{
    MakeFolder();
    // Group 16 with an empty folder lists nothing, so no profile is chosen and no panel is made.
    Start(16, QString());
    EXPECT_TRUE(Listed().isEmpty()) << "no files yet";
    EXPECT_EQ(m_boxes->Panel(), nullptr);

    // The panel of a built-in profile, edited by the user, then the group of files chosen.
    Choose(m_groups, QStringLiteral("Alle internen Profile"), true);
    Choose(m_profiles, kMp4, false);
    // Stands in for the user's edit; the saved record must take the width from the control, not
    // from the built-in record.
    m_boxes->Panel()->SetDlgItemText(IDC_WIDTH, QStringLiteral("1280"));

    // This name is one that the profile box lists in the current group, so the save is refused and
    // no file is written.
    m_answers << m_folder + QStringLiteral("/mp3 (NUR AUDIO).profile");
    m_boxes->SaveProfileAs();
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_EQ(m_messages.Texts().first(),
              u"Dieser Dateiname darf nicht verwendet werden, weil er als Profil bereits in der Combobox steht.\nBitte "
              u"einen anderen Dateinamen wählen.");
    EXPECT_TRUE(QDir(m_folder).isEmpty());

    // Another group lists another profile; the shown panel is what is saved.
    Choose(m_groups, QStringLiteral("Alle externen Profile"), true);
    Choose(m_groups, QStringLiteral("Internet (nur interne Profile)"), true);
    m_answers << m_folder + QStringLiteral("/Mein Profil.profile");
    m_boxes->SaveProfileAs();
    EXPECT_EQ(m_messages.Texts().size(), 1);
    // The stored profile name is the file name without its extension.
    EXPECT_EQ(ReadSetting(settings::kProfile), u"Mein Profil");
    EXPECT_FALSE(Listed().contains(QStringLiteral("Mein Profil"))) << "group 1 lists no files";
    // The new name is not in this group's list, so the box falls back to its first entry.
    EXPECT_EQ(m_profiles->currentIndex(), 0);

    CODECS_DATEN saved{};
    ASSERT_TRUE(ReadProfile(m_folder + QStringLiteral("/Mein Profil.profile"), saved));
    EXPECT_EQ(TextOf(saved.szName), u"Mein Profil");
    EXPECT_EQ(saved.nDialog, 109) << "the template of the shown panel, not of the box's entry";
    EXPECT_EQ(saved.nBreite, 1280) << "what the user typed";
    EXPECT_EQ(saved.nLevel, 51);

    // Listing the files again shows the new profile and selects it, because it is the stored
    // profile.
    Choose(m_groups, QStringLiteral("Alle externen Profile"), true);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Mein Profil")});
    EXPECT_EQ(m_profiles->currentText(), u"Mein Profil");
}

TEST_F(ProfileBoxesTest, SavingReportsNamesAndFilesThatCannotBeUsed)
{
    MakeFolder();
    Start(32, kWebm);
    // Three answers for three saves: an empty base name, a 119-character name, and a file inside a
    // folder that does not exist.
    m_answers << m_folder + QStringLiteral("/.profile") << m_folder + u'/' + QString(119, u'n') + ".profile"
              << m_folder + QStringLiteral("/fehlt/neu.profile");
    m_boxes->SaveProfileAs();
    m_boxes->SaveProfileAs();
    // The first two names are refused before anything is written.
    EXPECT_TRUE(QDir(m_folder).isEmpty());
    m_boxes->SaveProfileAs();
    ASSERT_EQ(m_messages.Texts().size(), 3);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(u"Dieser Dateiname kann nicht als Profilname verwendet werden."));
    EXPECT_TRUE(m_messages.Texts()[1].startsWith(u"Der Profilname ist zu lang."));
    EXPECT_EQ(m_messages.Texts()[2], u"Datei kann nicht angelegt werden.");
    // The name is stored before the write fails.
    EXPECT_EQ(ReadSetting(settings::kProfile), u"neu") << "stored even when the file could not be written";
    EXPECT_EQ(m_boxes->Panel()->GetTemplateId(), 144) << "the shown panel stays";
}

TEST_F(ProfileBoxesTest, AProfileFileNamingNoPanelLeavesNoneShown)
{
    MakeFolder();
    CODECS_DATEN record{};
    SetText(record.szName, u"Unbekannt");
    // No panel template has this number, so choosing the profile destroys the old panel and shows
    // none.
    record.nDialog = 777;
    ASSERT_TRUE(WriteProfile(m_folder + QStringLiteral("/Unbekannt.profile"), record));
    Start(0, kMp4);
    ASSERT_NE(m_boxes->Panel(), nullptr);
    Choose(m_groups, QStringLiteral("Alle externen Profile"), true);
    Choose(m_profiles, QStringLiteral("Unbekannt"), false);
    EXPECT_EQ(m_boxes->Panel(), nullptr);
    // Choosing the unknown profile still announces output paths: 1 from Start plus 1 here.
    EXPECT_EQ(m_outputUpdates, 2);
}

// Sets a folder's modification time a minute back, as a folder looks that nobody changed lately.
void AgeFolder(const QString& folder)
{
    // Both the access time and the modification time are set to a minute ago; flag 0 makes the
    // call follow a symbolic link.
    const timespec minuteAgo{::time(nullptr) - 60, 0};
    const timespec times[2] = {minuteAgo, minuteAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

TEST_F(ProfileBoxesTest, UnreadableFilesGiveOneMessageAndTheFolderIsReadOncePerChange)
{
    MakeFolder();
    // Each of these files holds 100 bytes that do not load as a profile, so every one is reported.
    constexpr int kTruncated = 10000;
    for (int i = 0; i < kTruncated; ++i) {
        // The index is padded to five digits (kaputt00000 to kaputt09999), so sorting by name
        // keeps the numbers in order.
        QFile truncated(m_folder + QStringLiteral("/kaputt%1.profile").arg(i, 5, 10, QChar(u'0')));
        ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
        truncated.write(QByteArray(100, '\x08'));
    }
    {
        // 100 MB of zero bytes (sparse): a stream without a name.
        QFile zeros(m_folder + QStringLiteral("/null.profile"));
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
        // resize makes a sparse file, so the 100 MB take almost no disk space.
        ASSERT_TRUE(zeros.resize(100 * 1024 * 1024));
    }
    CODECS_DATEN good{};
    SetText(good.szName, u"Gut");
    good.nDialog = 109;
    ASSERT_TRUE(WriteProfile(m_folder + QStringLiteral("/gut.profile"), good));
    AgeFolder(m_folder);

    Start(16, QString());
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Gut")}) << "the nameless file is not listed nor selected";
    EXPECT_EQ(m_profiles->currentText(), u"Gut");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    const QString message = m_messages.Texts()[0];
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Diese Profildateien im Verzeichnis \"%1\" wurden nicht geladen").arg(m_folder)))
        << message.toStdString();
    // 10000 broken files plus null.profile make 10001.
    EXPECT_TRUE(message.contains(QStringLiteral("Anzahl: 10001\n\n"))) << message.toStdString();
    const QStringList lines = message.section(QStringLiteral("\n\n"), 1).split(u'\n');
    // Ten file names and one summary line; null.profile sorts after "kaputt…" and so is not among
    // the first ten.
    ASSERT_EQ(lines.size(), 11) << message.toStdString();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i], QStringLiteral("kaputt%1.profile").arg(i, 5, 10, QChar(u'0'))) << "sorted by name";
    }
    // 10001 minus the ten shown leaves 9991.
    EXPECT_EQ(lines[10], u"... und 9991 weitere");

    // Switching groups lists the unchanged folder from memory: no second message.
    Choose(m_groups, QStringLiteral("Alle internen Profile"), true);
    Choose(m_groups, QStringLiteral("Alle externen Profile"), true);
    Choose(m_groups, QStringLiteral("Alle internen und externen Profile"), true);
    EXPECT_TRUE(Listed().contains(QStringLiteral("Gut")));
    EXPECT_EQ(m_messages.Texts().size(), 1);

    // A file added from outside changes the folder: it is read again, once.
    CODECS_DATEN added{};
    SetText(added.szName, u"Neu");
    added.nDialog = 109;
    ASSERT_TRUE(WriteProfile(m_folder + QStringLiteral("/neu.profile"), added));
    // Aged again after the write, so the folder's time no longer matches the one seen at the last
    // reading.
    AgeFolder(m_folder);
    Choose(m_groups, QStringLiteral("Alle externen Profile"), true);
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Gut"), QStringLiteral("Neu")}));
    // The broken files are still there, so the second reading gives exactly one more message.
    EXPECT_EQ(m_messages.Texts().size(), 2);
    Choose(m_groups, QStringLiteral("Alle internen Profile"), true);
    Choose(m_groups, QStringLiteral("Alle externen Profile"), true);
    EXPECT_EQ(m_messages.Texts().size(), 2);
}

TEST(SaveFileDialog, FilterPairsBecomeTheDialogsFiltersWithTheirTextsAsGiven)
{
    // A filter string is made of "text|patterns" pairs ending with "||". The text is kept as given
    // and the patterns are added in parentheses, with "*.*" becoming "*" and ";" becoming a space;
    // an empty string gives no filters.
    EXPECT_EQ(ui::NameFiltersOf(QStringLiteral("Kestrix Profile (*.profile)|*.profile|Alle Dateien (*.*)|*.*||")),
              (QStringList{QStringLiteral("Kestrix Profile (*.profile) (*.profile)"),
                           QStringLiteral("Alle Dateien (*.*) (*)")}));
    EXPECT_EQ(ui::NameFiltersOf(QStringLiteral("Bilder|*.png;*.jpg||")),
              QStringList{QStringLiteral("Bilder (*.png *.jpg)")});
    EXPECT_TRUE(ui::NameFiltersOf(QString()).isEmpty());
}

TEST_F(ProfileBoxesTest, ACardsProfileChosenLastTimeIsChosenAgainOnceItsEncoderIsKnown)
{
    const QString vaapi = TextOf(HardwareProfiles()[0].szName);
    // No working hardware encoder is known yet, so hardware profiles are not listed.
    SetWorkingHardwareEncoders({});
    Start(128, vaapi);
    ASSERT_FALSE(Listed().contains(vaapi)) << "not listed before the probe has answered";
    // The stored profile has been replaced, yet the boxes still remember the earlier choice and
    // restore it below.
    EXPECT_NE(ReadSetting(settings::kProfile), vaapi);

    // The probe now reports the VAAPI H.264 encoder, and OnHardwareEncodersKnown lists its profile
    // and chooses it again.
    SetWorkingHardwareEncoders({{QStringLiteral("h264_vaapi"), QStringLiteral("/dev/dri/renderD128")}});
    m_boxes->OnHardwareEncodersKnown();
    EXPECT_TRUE(Listed().contains(vaapi));
    EXPECT_EQ(m_profiles->currentText(), vaapi);
    EXPECT_EQ(ReadSetting(settings::kProfile), vaapi);
    ASSERT_NE(m_boxes->Panel(), nullptr);
    EXPECT_EQ(qobject_cast<QComboBox*>(m_boxes->Panel()->GetDlgItem(IDC_VIDEO_CODEC))->currentText(),
              u"H264 / VAAPI (Grafikkarte)");

    // The encoder list is shared state, so it is emptied for the tests that follow.
    SetWorkingHardwareEncoders({});
}

TEST_F(ProfileBoxesTest, ALateAnswerChangesNoChoiceTheUserMade)
{
    const QString vaapi = TextOf(HardwareProfiles()[0].szName);
    SetWorkingHardwareEncoders({});
    Start(128, vaapi);
    // The user chooses another profile before the probe answers.
    Choose(m_profiles, QStringLiteral("Opus (nur Audio)"), false);
    SetWorkingHardwareEncoders({{QStringLiteral("h264_vaapi"), QStringLiteral("/dev/dri/renderD128")}});
    m_boxes->OnHardwareEncodersKnown();
    // The late answer lists the hardware profile but leaves the user's choice as it is.
    EXPECT_EQ(m_profiles->currentText(), u"Opus (nur Audio)");
    SetWorkingHardwareEncoders({});
}

} // namespace
