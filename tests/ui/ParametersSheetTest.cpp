// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters sheet: the converter page and the output name page, with the settings file behind them.
#include "tests/ui/UiTestResources.h"

#include "common/ui/DataExchangeNumbers.h"
#include "common/ui/EditBrowseCtrl.h"
#include "common/ui/UpDownCtrl.h"
#include "main/engine/run/VersionRun.h"
#include "main/naming/DateTime.h"
#include "main/naming/NamingPageRules.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CParameter.h"
#include "resources/MainIds.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QAbstractProxyModel>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

// Drives the parameters sheet through its two pages as a user would and checks what reaches the
// settings file. Each test points the settings at an ini file in a temporary folder and builds a
// sheet. It then edits fields by typing, clicking or accessibility actions and presses OK, Apply
// or Cancel through the sheet's own button ids. MessageBoxRecorder catches the range messages,
// questions and notices and answers them from its queue. IniText reads the file back raw so exact
// section text can be compared, while ReadSetting checks single keys. Version queries go through a
// HeadlessHost or a counting starter instead of a real output window.
class ParametersSheetTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Every sheet in a test reads and writes this file, so each test starts with no stored
        // values and sees the defaults.
        SetSettingsFilePath(m_dir.filePath(QStringLiteral("Kestrix.ini")));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Empty when the file does not exist, which lets a test tell "nothing saved" from saved text.
    QString IniText() const
    {
        QFile file(SettingsFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Null when the id names no line edit; callers that use the result directly rely on it naming
    // one.
    static QLineEdit* Edit(CDialog& page, int nID) { return qobject_cast<QLineEdit*>(page.GetDlgItem(nID)); }

    // Types into a field as a user does: select all, then the new text.
    static void Type(CDialog& page, int nID, const QString& text)
    {
        QLineEdit* edit = Edit(page, nID);
        ASSERT_NE(edit, nullptr) << nID;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Typing an empty text leaves the old text selected, so Delete removes it.
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        }
    }

    static void Click(CDialog& page, int nID)
    {
        auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(nID));
        ASSERT_NE(button, nullptr) << nID;
        // Clicked near the left edge at half height, so a wide check box or radio button is hit on
        // its indicator side.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    }

    // Uses the sheet's button ids, which are separate from the ids of the page controls.
    static void Press(CPropertySheet& sheet, int nID) { QTest::mouseClick(sheet.GetDlgItem(nID), Qt::LeftButton); }

    QTemporaryDir m_dir;
};

TEST_F(ParametersSheetTest, OpensOnTheChosenPageWithItsButtons)
{
    // Tries both start pages: the sheet opens on the one given to the constructor and shows it.
    for (const int start : {CParameter::kPageConverter, CParameter::kPageOutputName}) {
        CParameter sheet(nullptr, start);
        sheet.Create();
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Parameter"));
        EXPECT_EQ(sheet.GetActiveIndex(), start);
        EXPECT_TRUE(sheet.GetPage(start)->isVisible());
        EXPECT_EQ(sheet.ConverterPage().GetTitle(), QStringLiteral("FFMPEG"));
        EXPECT_EQ(sheet.OutputNamePage().GetTitle(), QStringLiteral("Ausgabedateiname"));
        EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::IDOK)->isVisible());
        EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::IDCANCEL)->isVisible());
        EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isVisible());
        // Apply is visible but disabled until something changes. Help is both hidden and disabled.
        EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled());
        EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::IDHELP)->isVisible());
        EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::IDHELP)->isEnabled());
    }
}

TEST_F(ParametersSheetTest, ConverterPageShowsTheStoredValuesOrTheDefaults)
{
    {
        // With no settings file the defaults show: an empty path, 2 parallel runs, 0 threads and
        // sound on.
        CParameter sheet;
        sheet.Create();
        CPageFFMPEG& page = sheet.ConverterPage();
        EXPECT_EQ(page.GetDlgItemText(IDC_FFMPEG_PATH), QString());
        EXPECT_EQ(page.GetDlgItemText(IDC_PARALLEL), QStringLiteral("2"));
        EXPECT_EQ(page.GetDlgItemText(IDC_THREAD_COUNT), QStringLiteral("0"));
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_WITH_SOUND), 1);
    }
    // Stored values replace every default, including sound turned off.
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    WriteSetting(settings::kParallel, 7);
    WriteSetting(settings::kThreads, 3);
    WriteSetting(settings::kProfileFolder, QStringLiteral("/tmp/profile"));
    WriteSetting(settings::kWithSound, 0);
    CParameter sheet;
    sheet.Create();
    CPageFFMPEG& page = sheet.ConverterPage();
    EXPECT_EQ(page.GetDlgItemText(IDC_FFMPEG_PATH), QStringLiteral("/usr/bin/ffmpeg"));
    EXPECT_EQ(page.GetDlgItemText(IDC_PARALLEL), QStringLiteral("7"));
    EXPECT_EQ(page.GetDlgItemText(IDC_THREAD_COUNT), QStringLiteral("3"));
    EXPECT_EQ(page.GetDlgItemText(IDC_PROFILE_PATH), QStringLiteral("/tmp/profile"));
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_WITH_SOUND), 0);
    EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled()) << "showing values is no change";
}

TEST_F(ParametersSheetTest, RangeChecksOfTheNumberFields)
{
    struct Case
    {
        const char* parallel;
        const char* threads;
        QString message; // empty: accepted
        int focusId;
    };
    // Parallel must lie in 1..10 and threads in 0..10, and a value that is not a number gets its
    // own message. In the fourth case parallel is valid, so the threads field gets both the
    // message and the focus. The last two cases are the range ends and are accepted.
    const Case cases[] = {
        {"0", "0", ui::RangeMessage(1, 10), IDC_PARALLEL},
        {"11", "0", ui::RangeMessage(1, 10), IDC_PARALLEL},
        {"x", "0", ui::UnsignedNumberMessage(), IDC_PARALLEL},
        {"3", "11", ui::RangeMessage(0, 10), IDC_THREAD_COUNT},
        {"1", "0", QString(), 0},
        {"10", "10", QString(), 0},
    };
    for (const Case& c : cases) {
        // Each case starts without a settings file, so "nothing saved" can be checked for the
        // rejected ones.
        QFile::remove(SettingsFilePath());
        CParameter sheet;
        sheet.Create();
        CPageFFMPEG& page = sheet.ConverterPage();
        // The profile folder is set to one that exists, so no folder question joins the recorded
        // boxes.
        Edit(page, IDC_PROFILE_PATH)->setText(m_dir.path());
        Type(page, IDC_PARALLEL, QString::fromUtf8(c.parallel));
        Type(page, IDC_THREAD_COUNT, QString::fromUtf8(c.threads));
        MessageBoxRecorder boxes;
        Press(sheet, CPropertySheet::IDOK);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.Texts().isEmpty()) << c.parallel << " " << c.threads;
            EXPECT_FALSE(sheet.isVisible());
            EXPECT_EQ(sheet.result(), CPropertySheet::IDOK);
            // The saved value is the typed number, for example "10" reads back as 10.
            EXPECT_EQ(ReadSetting(settings::kParallel), QString::fromUtf8(c.parallel).toInt());
            EXPECT_EQ(ReadSetting(settings::kThreads), QString::fromUtf8(c.threads).toInt());
        } else {
            EXPECT_EQ(boxes.Texts(), QStringList{c.message}) << c.parallel << " " << c.threads;
            EXPECT_TRUE(sheet.isVisible()) << "the sheet stays open";
            EXPECT_EQ(page.focusWidget(), page.GetDlgItem(c.focusId)) << c.parallel << " " << c.threads;
            EXPECT_FALSE(QFile::exists(SettingsFilePath())) << "nothing saved";
        }
    }
}

TEST_F(ParametersSheetTest, SpinButtonsStayInTheirRanges)
{
    CParameter sheet;
    sheet.Create();
    CPageFFMPEG& page = sheet.ConverterPage();
    auto* parallel = qobject_cast<UpDownCtrl*>(page.GetDlgItem(IDC_PARALLEL_SPIN));
    auto* threads = qobject_cast<UpDownCtrl*>(page.GetDlgItem(IDC_THREAD_COUNT_SPIN));
    ASSERT_NE(parallel, nullptr);
    ASSERT_NE(threads, nullptr);
    EXPECT_EQ(parallel->GetBuddy(), page.GetDlgItem(IDC_PARALLEL));
    EXPECT_EQ(threads->GetBuddy(), page.GetDlgItem(IDC_THREAD_COUNT));
    // Twelve steps up from the default 2 would reach 14, but the spin stops at the top of its
    // range, 10.
    for (int i = 0; i < 12; ++i) {
        parallel->Step(1);
    }
    EXPECT_EQ(page.GetDlgItemText(IDC_PARALLEL), QStringLiteral("10"));
    // Down at 0 stays at the floor. Up then gives 1, and that step marks the page as changed.
    QTest::keyClick(Edit(page, IDC_THREAD_COUNT), Qt::Key_Down);
    EXPECT_EQ(page.GetDlgItemText(IDC_THREAD_COUNT), QStringLiteral("0"));
    QTest::keyClick(Edit(page, IDC_THREAD_COUNT), Qt::Key_Up);
    EXPECT_EQ(page.GetDlgItemText(IDC_THREAD_COUNT), QStringLiteral("1"));
    EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled()) << "a step is a change";
}

// Each page keeps whether it holds changes that are not applied; Apply is enabled while any page does.
TEST_F(ParametersSheetTest, ApplyIsEnabledWhileAnyPageHoldsChanges)
{
    CParameter sheet;
    sheet.Create();
    CPageFFMPEG& converter = sheet.ConverterPage();
    CPageDateiname& names = sheet.OutputNamePage();
    const QPushButton* apply = sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW);
    EXPECT_FALSE(converter.IsModified());
    // A click on the sound box marks only the converter page as changed.
    Click(converter, IDC_WITH_SOUND);
    EXPECT_TRUE(converter.IsModified());
    EXPECT_FALSE(names.IsModified());
    // Showing the output name page fills it from the settings without marking it changed.
    ASSERT_TRUE(sheet.SetActivePage(CParameter::kPageOutputName));
    EXPECT_FALSE(names.IsModified()) << "showing values is no change";
    // Setting either page's flag is enough to keep Apply on. Apply goes off only when both flags
    // are cleared.
    names.SetModified(true);
    converter.SetModified(false);
    EXPECT_TRUE(apply->isEnabled()) << "the output name page still holds changes";
    names.SetModified(false);
    EXPECT_FALSE(apply->isEnabled());
    converter.SetModified(true);
    EXPECT_TRUE(apply->isEnabled());
    // The profile field is empty, so Apply is expected to show no box here.
    MessageBoxRecorder boxes;
    Press(sheet, CPropertySheet::ID_APPLY_NOW);
    EXPECT_FALSE(converter.IsModified()) << "applied";
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(ParametersSheetTest, CancelAsksOnlyAfterAChange)
{
    {
        // Without a change, Cancel closes at once with IDCANCEL and shows no box.
        CParameter sheet;
        sheet.Create();
        MessageBoxRecorder boxes;
        Press(sheet, CPropertySheet::IDCANCEL);
        EXPECT_TRUE(boxes.Texts().isEmpty());
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(sheet.result(), CPropertySheet::IDCANCEL);
    }
    CParameter sheet;
    sheet.Create();
    Click(sheet.ConverterPage(), IDC_WITH_SOUND);
    EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled());
    MessageBoxRecorder boxes;
    boxes.QueueAnswer(platform::IDNO);
    // Escape in a field acts as Cancel for the whole sheet and asks because of the pending change.
    QTest::keyClick(Edit(sheet.ConverterPage(), IDC_PARALLEL), Qt::Key_Escape);
    ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("Es wurden Daten geändert.\nSollen die Änderungen "
                                                        "verworfen werden ?")});
    EXPECT_EQ(boxes.Boxes().front().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(boxes.Boxes().front().icon, platform::MsgIcon::Question);
    EXPECT_TRUE(sheet.isVisible()) << "No keeps the sheet open";
    // Closing through the window also asks. Yes closes the sheet without writing, so the file
    // never appears.
    boxes.QueueAnswer(platform::IDYES);
    sheet.close();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(QFile::exists(SettingsFilePath())) << "Yes discards the changes";
}

TEST_F(ParametersSheetTest, ApplyWritesTheConverterKeys)
{
    // Two folder levels below the temporary folder, none of which exist yet.
    const QString profiles = Path(QStringLiteral("a/b/Profile"));
    CParameter sheet;
    sheet.Create();
    CPageFFMPEG& page = sheet.ConverterPage();
    Type(page, IDC_FFMPEG_PATH, QStringLiteral("/usr/bin/ffmpeg"));
    Type(page, IDC_PARALLEL, QStringLiteral("4"));
    Type(page, IDC_THREAD_COUNT, QStringLiteral("6"));
    Type(page, IDC_PROFILE_PATH, profiles);
    Click(page, IDC_WITH_SOUND);
    MessageBoxRecorder boxes;
    // Yes answers the folder question, the only box Apply shows here.
    boxes.QueueAnswer(platform::IDYES);
    Press(sheet, CPropertySheet::ID_APPLY_NOW);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Das Profil - Verzeichnis ist noch nicht vorhanden.\nSoll es "
                                                        "jetzt angelegt werden ?")});
    EXPECT_TRUE(QFileInfo(profiles).isDir()) << "Yes creates the whole chain";
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled());
    // Apply writes the whole FFMPEG section in this key order. MitSound is 0 because one click
    // turned off the default sound.
    const QString expected = QStringLiteral("[FFMPEG]\nPath=/usr/bin/ffmpeg\nParallel=4\nThreads=6\nPathProfile=") +
                             profiles + QStringLiteral("\nMitSound=0\n");
    EXPECT_EQ(IniText(), expected);

    // Nothing changed since: Cancel asks nothing and the file stays.
    Press(sheet, CPropertySheet::IDCANCEL);
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(IniText(), expected);
}

// An empty field stands for the default folder in the user's data folder, made at the first saved profile.
TEST_F(ParametersSheetTest, AnEmptyProfileFolderIsNeverAskedFor)
{
    CParameter sheet;
    sheet.Create();
    CPageFFMPEG& page = sheet.ConverterPage();
    MessageBoxRecorder boxes;
    // Each Apply gets a Yes queued, but no box is expected to use it.
    for (const char* parallel : {"3", "4"}) {
        Type(page, IDC_PARALLEL, QString::fromUtf8(parallel));
        boxes.QueueAnswer(platform::IDYES);
        Press(sheet, CPropertySheet::ID_APPLY_NOW);
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(ReadSetting(settings::kParallel), 4);
    // The empty field is saved as empty, not as a resolved default folder.
    EXPECT_EQ(ReadSetting(settings::kProfileFolder), QString());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList()) << "nothing created";
}

TEST_F(ParametersSheetTest, APathCannotAddKeysOrSections)
{
    CParameter sheet;
    sheet.Create();
    CPageFFMPEG& page = sheet.ConverterPage();
    // setText puts raw line breaks into the values, as typing in a line edit could not.
    Edit(page, IDC_FFMPEG_PATH)->setText(QStringLiteral("/opt/ff\n[Dateiname]\nOutPath=/etc"));
    Edit(page, IDC_PROFILE_PATH)->setText(QStringLiteral("/opt/[x]\r\nParallel=9"));
    MessageBoxRecorder boxes;
    // No answers the question about the profile folder, which does not exist.
    boxes.QueueAnswer(platform::IDNO);
    Press(sheet, CPropertySheet::IDOK);
    // Neither the OutPath nor the Parallel=9 put inside the paths took effect; Parallel keeps its
    // default 2.
    EXPECT_EQ(ReadSetting(settings::kOutPath), QString());
    EXPECT_EQ(ReadSetting(settings::kParallel), 2);
    // One section with its five keys: the line breaks became blanks inside the values.
    const QStringList lines = IniText().split(u'\n', Qt::SkipEmptyParts);
    // One section header and five key lines, with no line of a value starting a section of its
    // own.
    ASSERT_EQ(lines.size(), 6) << IniText().toStdString();
    EXPECT_EQ(lines.front(), QStringLiteral("[FFMPEG]"));
    for (const QString& line : lines.mid(1)) {
        EXPECT_FALSE(line.startsWith(u'[')) << line.toStdString();
    }
    // Each \n became a single blank, so "/opt/ff\n[Dateiname]" reads back as "/opt/ff
    // [Dateiname]".
    EXPECT_EQ(ReadSetting(settings::kConverterPath), QStringLiteral("/opt/ff [Dateiname] OutPath=/etc"));
}

TEST_F(ParametersSheetTest, VersionWithAConverterThatCannotRunShowsTheMissingFile)
{
    const QString plainFile = Path(QStringLiteral("ffmpeg.txt"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    int started = 0;
    // A path that does not exist, a folder, and a plain file that was never made executable: none
    // of them can be run.
    for (const QString& path : {Path(QStringLiteral("fehlt/ffmpeg")), m_dir.path(), plainFile}) {
        CParameter sheet;
        // Counts the starts, so the check at the end shows no run began for any of the three
        // paths.
        sheet.SetVersionRunStarter([&started](const QString&) { ++started; });
        sheet.Create();
        Edit(sheet.ConverterPage(), IDC_FFMPEG_PATH)->setText(path);
        MessageBoxRecorder boxes;
        Click(sheet.ConverterPage(), IDC_VERSION_QUERY);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Die Datei:\n\"") + path +
                                             QStringLiteral("\"\nist nicht "
                                                            "vorhanden.")});
    }
    EXPECT_EQ(started, 0);
}

TEST_F(ParametersSheetTest, VersionShowsTheConvertersVersionText)
{
    // The host keeps its version windows in memory, so their title and lines can be read without a
    // real dialog.
    HeadlessHost host;
    CParameter sheet(nullptr, CParameter::kPageConverter, &host);
    sheet.Create();
    Edit(sheet.ConverterPage(), IDC_FFMPEG_PATH)->setText(QStringLiteral("/usr/bin/ffmpeg"));
    Click(sheet.ConverterPage(), IDC_VERSION_QUERY);
    const QString banner = QStringLiteral("************** Fertig **************");
    ASSERT_TRUE(host.ProcessEventsUntil(
        [&] { return !host.Windows().empty() && host.Windows().front()->Lines().contains(banner); }, 20000));
    const auto& window = host.Windows().front();
    EXPECT_EQ(window->Title(), QStringLiteral("Version"));
    ASSERT_FALSE(window->Lines().isEmpty());
    // The first line is the command: the quoted converter path followed by -version.
    EXPECT_EQ(window->Lines().front(), QStringLiteral("\"/usr/bin/ffmpeg\" -version"));
    EXPECT_FALSE(window->Lines().filter(QStringLiteral("ffmpeg version")).isEmpty())
        << window->Lines().join(u'\n').toStdString();
    EXPECT_TRUE(window->IsOpen()) << "the window stays until the user closes it";
    EXPECT_TRUE(sheet.isVisible());
}

TEST_F(ParametersSheetTest, AConverterThatHangsIsEndedByClosingItsWindow)
{
    // A "converter" that prints its version and never ends.
    const QString hanging = Path(QStringLiteral("haengt"));
    QFile script(hanging);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    const QString pidFile = Path(QStringLiteral("pid"));
    // The script writes its own pid next to itself and prints a version line. It then execs sleep,
    // so the recorded pid stays that of the sleeping process.
    script.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\necho \"ffmpeg version x\"\nexec sleep 600\n");
    script.close();
    // Owner execute is set, because a file that cannot run gets only the notice seen in the test
    // above.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    HeadlessHost host;
    CParameter sheet;
    // This starter makes a real version run against the headless host, so a real process starts.
    sheet.SetVersionRunStarter([&host](const QString& path) { StartVersionRun(host, path); });
    sheet.Create();
    Edit(sheet.ConverterPage(), IDC_FFMPEG_PATH)->setText(hanging);
    Click(sheet.ConverterPage(), IDC_VERSION_QUERY);
    ASSERT_TRUE(host.ProcessEventsUntil(
        [&host] {
            return !host.Windows().empty() &&
                   !host.Windows().front()->Lines().filter(QStringLiteral("ffmpeg version x")).isEmpty();
        },
        20000));
    EXPECT_TRUE(sheet.isVisible()) << "the sheet is not held while the converter runs";
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t child = static_cast<pid_t>(pid.readAll().trimmed().toInt());
    ASSERT_GT(child, 0);
    // Closes the window as the user would, which ends the run.
    host.Windows().front()->CloseByUser();
    // The runner ends the converter, reaps it and reports the end to this thread.
    EXPECT_TRUE(host.ProcessEventsUntil([child] { return kill(child, 0) != 0 && errno == ESRCH; }, 20000));
}

TEST_F(ParametersSheetTest, ProgramChooserMarksWhatMayRun)
{
    const QString program = Path(QStringLiteral("konverter"));
    const QString text = Path(QStringLiteral("liesmich"));
    for (const QString& path : {program, text}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Only the program gets owner execute; the text file keeps the mode it was created with.
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    CParameter sheet;
    sheet.Create();
    auto* edit = qobject_cast<EditBrowseCtrl*>(sheet.ConverterPage().GetDlgItem(IDC_FFMPEG_PATH));
    ASSERT_NE(edit, nullptr);
    // Program mode is what makes the chooser mark files that can run.
    EXPECT_EQ(edit->GetMode(), EditBrowseCtrl::Mode::Program);
    edit->setText(text);
    QStringList types;
    // The handler reads and accepts the chooser as soon as it opens, so OnBrowse returns with the
    // selected program.
    QObject::connect(edit, &EditBrowseCtrl::ChooserOpened, edit, [&](QFileDialog* chooser) {
        auto* model = chooser->proxyModel();
        auto* files = qobject_cast<QFileSystemModel*>(model->sourceModel());
        ASSERT_NE(files, nullptr);
        for (const QString& path : {program, text}) {
            // Column 2 of QFileSystemModel holds the type. Mapping through the proxy yields the
            // text the chooser itself shows.
            types.append(model->mapFromSource(files->index(path, 2)).data().toString());
        }
        chooser->selectFile(program);
        static_cast<QDialog*>(chooser)->accept(); // as the user's "Öffnen"
    });
    edit->OnBrowse();
    // Only the executable file gets the program type text.
    EXPECT_EQ(types.value(0), EditBrowseCtrl::ProgramTypeText());
    EXPECT_NE(types.value(1), EditBrowseCtrl::ProgramTypeText());
    EXPECT_EQ(edit->text(), program);
}

class OutputNamePageTest : public ParametersSheetTest
{
protected:
    // A fixed clock keeps the date-based examples predictable: it gives 2024-05-03 14:05:09.
    static DateTime ExampleMoment() { return FromFields(2024, 5, 3, 14, 5, 9); }
};

TEST_F(OutputNamePageTest, ExampleFollowsEachNamingMode)
{
    struct Case
    {
        int modeButton;
        QString expected;
        bool dateList;
        bool fixedName;
    };
    // With the stored folder /Filme/Neu and the example input, the original mode keeps 00020. Date
    // mode puts 2024.05.03_14.05.09_ before it, and size mode appends _1920x1080.
    const Case cases[] = {
        {IDC_NAME_ORIGINAL, QStringLiteral("/Filme/Neu/00020.mpg"), false, false},
        {IDC_NAME_DATE, QStringLiteral("/Filme/Neu/2024.05.03_14.05.09_00020.mpg"), true, false},
        {IDC_NAME_SIZE, QStringLiteral("/Filme/Neu/00020_1920x1080.mpg"), false, true},
    };
    WriteSetting(settings::kOutPath, QStringLiteral("/Filme/Neu"));
    for (const Case& c : cases) {
        CParameter sheet(nullptr, CParameter::kPageOutputName);
        sheet.OutputNamePage().SetClock(&OutputNamePageTest::ExampleMoment);
        sheet.Create();
        CPageDateiname& page = sheet.OutputNamePage();
        Click(page, c.modeButton);
        EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_INPUT), ExampleInputPath());
        EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_OUTPUT), c.expected);
        // The date controls are enabled only in date mode, and the fixed-name controls only in
        // size mode.
        EXPECT_EQ(page.GetDlgItem(IDC_DATE_FORMAT)->isEnabled(), c.dateList) << c.modeButton;
        EXPECT_EQ(page.GetDlgItem(IDC_APPEND_ORIGINAL)->isEnabled(), c.dateList) << c.modeButton;
        EXPECT_EQ(page.GetDlgItem(IDC_POST_STRING)->isEnabled(), c.dateList) << c.modeButton;
        EXPECT_EQ(page.GetDlgItem(IDC_FIXED_NAME)->isEnabled(), c.fixedName) << c.modeButton;
        EXPECT_EQ(page.GetDlgItem(IDC_USE_ORIGINAL)->isEnabled(), c.fixedName) << c.modeButton;
    }
}

// A screen reader toggles a button through its accessibility action, without a click: the page follows it as
// it follows the mouse, and the choice is saved.
TEST_F(OutputNamePageTest, ButtonsToggledByAnAssistiveToolApplyTheRuleAndAreSaved)
{
    // Uses the button's accessibility toggle action, so no mouse or key event reaches it.
    const auto toggle = [](CDialog& page, int nID) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(page.GetDlgItem(nID));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    CParameter sheet(nullptr, CParameter::kPageOutputName);
    sheet.OutputNamePage().SetClock(&OutputNamePageTest::ExampleMoment);
    sheet.Create();
    CPageDateiname& page = sheet.OutputNamePage();
    // With no stored mode, the original name is the checked choice.
    ASSERT_TRUE(page.IsDlgButtonChecked(IDC_NAME_ORIGINAL));

    toggle(page, IDC_NAME_SIZE);
    EXPECT_TRUE(page.GetDlgItem(IDC_FIXED_NAME)->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_USE_ORIGINAL)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_DATE_FORMAT)->isEnabled());
    // Using the original name disables the fixed-name field.
    toggle(page, IDC_USE_ORIGINAL);
    EXPECT_FALSE(page.GetDlgItem(IDC_FIXED_NAME)->isEnabled());

    toggle(page, IDC_NAME_DATE);
    EXPECT_TRUE(page.GetDlgItem(IDC_DATE_FORMAT)->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_APPEND_ORIGINAL)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_FIXED_NAME)->isEnabled());
    // No output folder: the example input's own.
    EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_OUTPUT),
              QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) +
                  QStringLiteral("/2024.05.03_14.05.09_00020.mpg"));

    Press(sheet, CPropertySheet::IDOK);
    // OK with a changed output name page counts as one names change. The mode is stored as the
    // checked button's id.
    EXPECT_EQ(sheet.NamesChanged(), 1);
    EXPECT_EQ(ReadSetting(settings::kNamingMode), IDC_NAME_DATE);
}

TEST_F(OutputNamePageTest, ExampleFollowsTheTyping)
{
    CParameter sheet(nullptr, CParameter::kPageOutputName);
    sheet.OutputNamePage().SetClock(&OutputNamePageTest::ExampleMoment);
    sheet.Create();
    CPageDateiname& page = sheet.OutputNamePage();
    Click(page, IDC_NAME_DATE);
    Click(page, IDC_APPEND_ORIGINAL);
    // In date mode the original is appended by default, so the click above turns it off. The post
    // string "Urlaub__" then shows as "_Urlaub", with no trailing underscores.
    Type(page, IDC_POST_STRING, QStringLiteral("Urlaub__"));
    // No output folder: the example input's own.
    EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_OUTPUT),
              QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) +
                  QStringLiteral("/2024.05.03_14.05.09_Urlaub.mpg"));
    // The folder's trailing slash is not doubled: "/ziel/" gives
    // "/ziel/2024.05.03_14.05.09_Urlaub.mpg".
    Type(page, IDC_OUTPUT_FOLDER, QStringLiteral("/ziel/"));
    EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_OUTPUT), QStringLiteral("/ziel/2024.05.03_14.05.09_Urlaub.mpg"));

    Click(page, IDC_NAME_SIZE);
    // In size mode the fixed name takes the original's place, giving "Clip_1920x1080".
    Type(page, IDC_FIXED_NAME, QStringLiteral("Clip"));
    EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_OUTPUT), QStringLiteral("/ziel/Clip_1920x1080.mpg"));
    Click(page, IDC_USE_ORIGINAL);
    EXPECT_EQ(page.GetDlgItemText(IDC_EXAMPLE_OUTPUT), QStringLiteral("/ziel/00020_1920x1080.mpg"));
    EXPECT_FALSE(page.GetDlgItem(IDC_FIXED_NAME)->isEnabled()) << "the fixed name is not used now";
}

TEST_F(OutputNamePageTest, ApplyWritesTheNamingKeysAndReportsIt)
{
    // This stored format is the entry at index 5 of the date list, as checked below.
    WriteSetting(settings::kDateFormat, QStringLiteral("%y%m%d%H%M%S"));
    CParameter sheet;
    sheet.Create();
    // Applying the converter page alone leaves the names as they are.
    Type(sheet.ConverterPage(), IDC_PARALLEL, QStringLiteral("3"));
    MessageBoxRecorder boxes;
    boxes.QueueAnswer(platform::IDNO);
    Press(sheet, CPropertySheet::ID_APPLY_NOW);
    // Only the converter page changed, so the names count stays 0.
    EXPECT_EQ(sheet.NamesChanged(), 0);

    ASSERT_TRUE(sheet.SetActivePage(CParameter::kPageOutputName));
    CPageDateiname& page = sheet.OutputNamePage();
    EXPECT_EQ(qobject_cast<QComboBox*>(page.GetDlgItem(IDC_DATE_FORMAT))->currentIndex(), 5);
    Press(sheet, CPropertySheet::ID_APPLY_NOW);
    // Apply on the shown but unchanged page leaves the count at 0 as well.
    EXPECT_EQ(sheet.NamesChanged(), 0) << "an unchanged page writes nothing";

    Click(page, IDC_NAME_DATE);
    Type(page, IDC_OUTPUT_FOLDER, QStringLiteral("/out"));
    Type(page, IDC_POST_STRING, QStringLiteral("x"));
    // The file date box starts checked, so this click makes it write 0.
    Click(page, IDC_CHANGE_FILE_DATE);
    Press(sheet, CPropertySheet::IDOK);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.NamesChanged(), 1);
    const QString ini = IniText();
    const qsizetype start = ini.indexOf(QStringLiteral("[Dateiname]"));
    // Cuts from the header to the next "[" so only this section is compared. If it is the last
    // section, indexOf gives -1, the length turns negative, and mid returns the rest of the text.
    const QString section = ini.mid(start, ini.indexOf(u'[', start + 1) - start);
    // All eight naming keys are written in this order, with the naming mode stored as a number.
    EXPECT_EQ(section.toStdString(),
              std::string("[Dateiname]\nDatumsformat=%y%m%d%H%M%S\nOutPath=/out\nAusgabedatei=1074\n"
                          "Originalanfuegen=1\nPoststring=x\nDateinameAllg=\nOriginalverwenden=0\n"
                          "ChangeFiledatum=0\n"));
}

TEST_F(OutputNamePageTest, WhatHappensToExistingFilesIsChosenNamedAndStored)
{
    // A file that never stored the choice asks, and applying the page without touching it keeps it so.
    {
        CParameter sheet(nullptr, CParameter::kPageOutputName);
        sheet.Create();
        CPageDateiname& page = sheet.OutputNamePage();
        auto* choice = qobject_cast<QComboBox*>(page.GetDlgItem(IDC_EXISTING_OUTPUTS));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->accessibleName(), QStringLiteral("Vorhandene Dateien"));
        QStringList items;
        for (int k = 0; k < choice->count(); ++k) {
            items.append(choice->itemText(k));
        }
        EXPECT_EQ(items, (QStringList{QStringLiteral("Nachfragen"), QStringLiteral("Überschreiben"),
                                      QStringLiteral("Nummerieren"), QStringLiteral("Überspringen")}));
        // With no stored choice the list shows entry 0, and applying without touching it writes no
        // key for it.
        EXPECT_EQ(choice->currentIndex(), 0);
        Click(page, IDC_CHANGE_FILE_DATE);
        Press(sheet, CPropertySheet::IDOK);
        EXPECT_TRUE(IniText().contains(QStringLiteral("ChangeFiledatum=0")));
        EXPECT_FALSE(IniText().contains(QStringLiteral("Vorhandene"))) << IniText().toStdString();
    }

    struct Case
    {
        int stored; // what the file holds
        int shown;  // the entry the list shows
        int chosen; // the entry the user chooses, with the arrow keys
    };
    // A stored value of 7 lies outside the four entries and shows as entry 0. The other cases show
    // their stored entry.
    for (const Case c : {Case{2, 2, 3}, Case{3, 3, 1}, Case{7, 0, 2}}) {
        WriteSetting(settings::kExistingOutputs, c.stored);
        CParameter sheet(nullptr, CParameter::kPageOutputName);
        sheet.Create();
        CPageDateiname& page = sheet.OutputNamePage();
        auto* choice = qobject_cast<QComboBox*>(page.GetDlgItem(IDC_EXISTING_OUTPUTS));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->currentIndex(), c.shown) << c.stored;
        // Showing the stored entry marks nothing as changed.
        EXPECT_FALSE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled());
        choice->setFocus();
        // The arrow keys step one entry at a time toward the target, as a user would choose.
        while (choice->currentIndex() != c.chosen) {
            QTest::keyClick(choice, choice->currentIndex() < c.chosen ? Qt::Key_Down : Qt::Key_Up);
        }
        EXPECT_TRUE(sheet.GetDlgItem(CPropertySheet::ID_APPLY_NOW)->isEnabled()) << "a change to apply";
        Press(sheet, CPropertySheet::IDOK);
        // The chosen entry's index is stored as it is.
        EXPECT_EQ(ReadSetting(settings::kExistingOutputs), c.chosen) << c.stored;
    }
}

TEST_F(OutputNamePageTest, CancelAsksAfterAChangeOnThisPage)
{
    CParameter sheet(nullptr, CParameter::kPageOutputName);
    sheet.Create();
    Type(sheet.OutputNamePage(), IDC_OUTPUT_FOLDER, QStringLiteral("/a"));
    MessageBoxRecorder boxes;
    boxes.QueueAnswer(platform::IDNO);
    // The folder change makes Cancel ask, and No keeps the sheet open.
    Press(sheet, CPropertySheet::IDCANCEL);
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(sheet.isVisible());
    // A second Cancel leaves the sheet closed.
    Press(sheet, CPropertySheet::IDCANCEL);
    EXPECT_FALSE(sheet.isVisible());
    // Cancel writes nothing, so no names change is counted.
    EXPECT_EQ(sheet.NamesChanged(), 0);
}

} // namespace
