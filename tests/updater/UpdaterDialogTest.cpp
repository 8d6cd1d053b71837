// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/StringTable.h"
#include "common/ui/DialogControls.h"
#include "common/ui/ResourceTables.h"
#include "resources/UpdaterIds.h"
#include "resources/strings/UpdaterStrings.h"
#include "resources/updater/UpdaterDialogs.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ReadableLook.h"
#include "tests/updater/UpdateTestSupport.h"
#include "updater/ui/CMyStaticTitel.h"
#include "updater/ui/CZephyrelDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTcpServer>
#include <QTest>

#include <utility>

namespace {

using namespace updatetest;

// Each test gets its own install and temporary folders, its own signing key, a recording channel
// and its own settings, so no state carries over from one test to the next.
class UpdaterDialogTest : public CertifiedServerTest
{
protected:
    // The string and resource tables are installed before the certificate is made; the dialog's
    // texts and every title comparison through platform::LoadString depend on them.
    static void SetUpTestSuite()
    {
        platform::InstallStringTable(UpdaterStringTable());
        ui::InstallResourceTables(UpdaterResourceTables());
        CertifiedServerTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        // The target holds only a short marker text, so any replacement shows up as a byte
        // difference in ReadFile(Target()).
        m_oldProgram = "alte Version des Programms";
        ASSERT_TRUE(QDir().mkpath(InstallFolder()));
        ASSERT_TRUE(WriteFile(Target(), m_oldProgram));
        m_channel.parameters.szFenstertitel = QStringLiteral("Software - Update");
        // The target path is quoted and followed by "--eins"; a restart is expected to use exactly
        // this string.
        m_channel.parameters.szCmdLine = QStringLiteral("\"%1\" --eins").arg(Target());
        // Listed versions are compared with 7,0,2,0: 7,0,3,0 counts as newer and 7,0,1,0 is
        // refused as a downgrade.
        m_channel.parameters.szTestVersion = QStringLiteral("7,0,2,0");
        m_channel.parameters.szTestModule = QStringLiteral("Kestrix");
        m_channel.parameters.szLoadModule = QStringLiteral("Kestrix");
        // The trailing slash is needed because Downloaded() joins szTempPath and szLoadModule with
        // nothing in between.
        m_channel.parameters.szTempPath = m_temp.path() + u'/';
        m_channel.parameters.szZielPathFile = Target();
        m_settings.http.caFile = s_certificate->CertFile();
        // Only the fixture's public key is trusted, under the id "k1"; a line signed with any
        // other key is refused.
        m_settings.keys = ParseTrustedKeys(QStringLiteral("k1=") + m_key.PublicKeyBase64());
    }

    QString InstallFolder() const { return m_install.filePath(QStringLiteral("bin")); }
    QString Target() const { return InstallFolder() + QStringLiteral("/Kestrix"); }
    QString Downloaded() const { return m_channel.parameters.szTempPath + m_channel.parameters.szLoadModule; }

    std::unique_ptr<CZephyrelDlg> MakeDialog()
    {
        auto dialog = std::make_unique<CZephyrelDlg>(&m_channel, m_settings);
        // After MakeDialog the channel's pEvents points to the dialog's events, which the
        // unknown-record test relies on.
        dialog->Create();
        dialog->show();
        return dialog;
    }

    static QString Title(CZephyrelDlg& dialog) { return dialog.Titel().GetTitel(); }
    static bool WaitForTitle(CZephyrelDlg& dialog, int nID, int timeoutMs = 20000)
    {
        // Compares the shown title with the loaded text for nID, polling for up to timeoutMs.
        return QTest::qWaitFor([&] { return Title(dialog) == platform::LoadString(nID); }, timeoutMs);
    }

    QTemporaryDir m_install;
    QTemporaryDir m_temp;
    SigningKey m_key;
    RecordingChannel m_channel;
    UpdaterSettings m_settings;
    QByteArray m_oldProgram;
};

TEST_F(UpdaterDialogTest, WaitsForItsParametersAndClosesThroughTheVisiblePage)
{
    auto dialog = MakeDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Software-Update"));
    EXPECT_EQ(Title(*dialog), QStringLiteral("Suche nach Software Update ..."));
    EXPECT_TRUE(dialog->VersionPage().isVisible());
    EXPECT_FALSE(dialog->DownloadPage().isVisible());
    EXPECT_FALSE(dialog->VersionPage().GetDlgItem(IDC_BTN_ZUM_DOWNLOAD)->isVisible());
    EXPECT_EQ(dialog->VersionPage().GetDlgItemText(platform::IDCANCEL), QStringLiteral("Fenster schließen"));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // With no test started, Return does not close the dialog; it is still visible afterwards.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_TRUE(dialog->isVisible());

    // Idle: closing asks nothing, asks the main program to delete the updater and ends the dialog.
    MessageBoxRecorder boxes;
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 2000));
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(m_channel.deleteRequests, 1);
    // Escape ends the dialog with IDCANCEL as its result.
    EXPECT_EQ(dialog->result(), platform::IDCANCEL);
}

// A parameter block of a version this updater does not know: the user is told, nothing is tested and the
// dialog still waits.
TEST_F(UpdaterDialogTest, ABlockOfAnUnknownVersionIsToldAndStartsNoTest)
{
    auto dialog = MakeDialog();
    ASSERT_NE(m_channel.pEvents, nullptr);
    MessageBoxRecorder boxes;
    // The notification goes through the events the channel recorded, the same way the main program
    // would send it.
    m_channel.pEvents->OnCommNotify(UpdateChannel::Events::kNotifyUnknownRecord);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Software - Update nicht möglich\n\nZephyrel kennt die "
                                                        "Fassung der Startdaten von Kestrix nicht.")});
    QTest::qWait(50);
    EXPECT_EQ(Title(*dialog), QStringLiteral("Suche nach Software Update ..."));
    EXPECT_FALSE(dialog->VersionPage().GetDlgItem(IDC_BTN_ZUM_DOWNLOAD)->isVisible());
    EXPECT_TRUE(dialog->VersionPage().isVisible());
}

TEST_F(UpdaterDialogTest, CancelDuringTheTestAsksAndNoLetsItGoOn)
{
    // A server that takes the connection and never answers keeps the test running.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Because the listening socket never answers, the version test stays busy, so the cancel
    // question can be tested.
    m_settings.downloadUrl = QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort());
    auto dialog = MakeDialog();
    dialog->OnCommNotify(CZephyrelDlg::kNotifyStartTest);
    EXPECT_TRUE(dialog->VersionPage().IsBusy());
    EXPECT_EQ(dialog->VersionPage().GetDlgItemText(platform::IDCANCEL), QStringLiteral("Abbrechen"));

    MessageBoxRecorder boxes;
    // The answer is queued before Escape, so the recorder gives IDNO to the confirmation; the test
    // keeps running and no delete request is made.
    boxes.QueueAnswer(platform::IDNO);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Boxes().size() == 1; }, 2000));
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Soll die laufende Aktion abgebrochen werden ?"));
    EXPECT_EQ(boxes.Boxes()[0].defaultAnswer, platform::IDNO);
    QTest::qWait(20);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->VersionPage().IsBusy());
    EXPECT_EQ(m_channel.deleteRequests, 0);

    // IDYES ends the running test and closes the dialog, with exactly one delete request.
    boxes.QueueAnswer(platform::IDYES);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 2000));
    EXPECT_EQ(m_channel.deleteRequests, 1);
}

TEST_F(UpdaterDialogTest, TheAboutEntryOpensTheAboutDialogWhateverItsLowBits)
{
    m_settings.downloadUrl = QStringLiteral("https://kestrix.example/update/");
    auto dialog = MakeDialog();
    QString caption;
    QString build;
    QString link;
    // The about dialog is modal, so OnSysCommand blocks until it closes; this zero-delay timer
    // runs inside that dialog's event loop, reads its fields and ends it, after which OnSysCommand
    // returns and the checks run.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        caption = about->windowTitle();
        build = about->GetDlgItemText(IDC_BUILD);
        link = about->GetDlgItemText(IDC_DOWNLOAD_URL);
        about->EndDialog(platform::IDOK);
    });
    // The low bits 0x3 are set on the command id, and the about entry is still expected to open.
    dialog->OnSysCommand(IDM_ABOUTBOX | 0x3);
    EXPECT_EQ(caption, QStringLiteral("Info über Zephyrel"));
    EXPECT_EQ(build, QStringLiteral("UNICODE, Release"));
    EXPECT_EQ(link, QStringLiteral("https://kestrix.example/update/"));
}

// The red hint beside a failed copy keeps its hue and is readable on a light and on a dark desktop, also when
// the desktop switches between them while the window is open.
TEST_F(UpdaterDialogTest, TheRedHintIsReadableOnLightAndDarkPalettes)
{
    const QColor red(200, 0, 0);
    const QPalette oldPalette = QApplication::palette();
    const QPalette light = QApplication::style()->standardPalette();
    const QPalette dark = testlook::DarkPalette();
    // Both orders are tried, with a new dialog each time: built under one palette, then switched
    // to the other while the window is open.
    for (const auto& [first, second] : {std::pair{light, dark}, std::pair{dark, light}}) {
        QApplication::setPalette(first);
        auto dialog = MakeDialog();
        const QWidget* hint = dialog->DownloadPage().GetDlgItem(IDC_HINWEIS);
        testlook::ExpectReadableIn(hint, red, first == dark ? "dark palette" : "light palette");
        QApplication::setPalette(second);
        testlook::ExpectReadableIn(hint, red, second == dark ? "switched to dark" : "switched to light");
    }
    // Restores the application palette so later tests start from the original look.
    QApplication::setPalette(oldPalette);
}

// Every way an update can go wrong leaves the program file as it was; only the signed newer file replaces it.
TEST_F(UpdaterDialogTest, RefusalsLeaveTheProgramFileUnchanged)
{
    ASSERT_TRUE(s_certificate->IsValid());
    QTemporaryDir served;
    Server server(served.path(), s_certificate);
    ASSERT_TRUE(server.IsRunning());
    m_settings.downloadUrl = server.BaseUrl();

    // 2 MiB of 'n' where every 13th byte is set to i % 253, so the content varies; for example, i
    // = 13 gives 13 and i = 260 gives 7.
    QByteArray program(2 * 1024 * 1024, 'n');
    for (qsizetype i = 0; i < program.size(); i += 13) {
        program[i] = static_cast<char>(i % 253);
    }
    QByteArray other = program;
    // Flipping one bit at offset 5000 keeps the size but changes the SHA-256, which gives the
    // wrong-hash case.
    other[5000] ^= 1;
    ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("Kestrix")), program));
    // The short, long and altered bodies are served under their own names and chosen through
    // szLoadModule, while the list line still signs the real program.
    ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("kurz")), program.left(program.size() - 10)));
    ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("lang")), program + "mehr"));
    ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("anders")), other));

    SigningKey stranger;
    const QByteArray good = SignedLine("Kestrix", "7,0,3,0", program, m_key, "k1");
    QByteArray forged = good;
    // The version is changed after signing, so the signature no longer matches; the test expects
    // this to end as "no newer version".
    forged.replace("7,0,3,0", "7,1,0,0");

    // A 64 KiB tmpfs cannot hold the 2 MiB download, which gives the disk-full case.
    SmallFileSystem disk(64 * 1024);
    enum Action { None, Cancel, Unwritable, DiskFull };
    struct Case
    {
        const char* what;
        QByteArray line;
        const char* loadModule;
        Action action;
        bool trustCertificate;
        int title;
        int closeRequests;
    };
    // Only the unwritable target expects a close request, because only there is the download
    // complete and accepted before the copy fails.
    const Case cases[] = {
        {"404", good, "fehlt", None, true, IDS_NO_CONNECTION, 0},
        {"body shorter than signed", good, "kurz", None, true, IDS_NOT_SIGNED_FILE, 0},
        {"body longer than signed", good, "lang", None, true, IDS_NOT_SIGNED_FILE, 0},
        {"wrong hash", good, "anders", None, true, IDS_NOT_SIGNED_FILE, 0},
        {"bad signature", forged, "Kestrix", None, true, IDS_NO_NEWER_VERSION, 0},
        {"unknown key", SignedLine("Kestrix", "7,0,3,0", program, stranger, "k9"), "Kestrix", None, true,
         IDS_NO_NEWER_VERSION, 0},
        {"downgrade, correctly signed", SignedLine("Kestrix", "7,0,1,0", program, m_key, "k1"), "Kestrix", None, true,
         IDS_NO_NEWER_VERSION, 0},
        {"certificate not trusted", good, "Kestrix", None, false, IDS_NO_CONNECTION, 0},
        {"connection cut", good, "Kestrix.cut", None, true, IDS_NO_CONNECTION, 0},
        {"cancel during the download", good, "Kestrix.slow", Cancel, true, IDS_CANCELLED, 0},
        {"cancel while the server holds the download", good, "Kestrix.stall", Cancel, true, IDS_CANCELLED, 0},
        {"no room for the download", good, "Kestrix", DiskFull, true, IDS_DISK_FULL, 0},
        {"target folder not writable", good, "Kestrix", Unwritable, true, IDS_COPY_FAILED, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("inhalt.txt")), ListFile({c.line})));
        // The list is already written, but the case is skipped when no tmpfs could be mounted.
        if (c.action == DiskFull && !disk.IsMounted()) {
            continue; // no tmpfs can be mounted here
        }
        m_channel.parameters.szLoadModule = QString::fromLatin1(c.loadModule);
        m_channel.parameters.szTempPath = (c.action == DiskFull ? disk.Path() : m_temp.path()) + u'/';
        // The channel is shared by every case, so its counters are reset before each one.
        m_channel.closeRequests = 0;
        m_channel.deleteRequests = 0;
        // An empty CA file leaves the self-signed server certificate untrusted, so the connection
        // fails.
        m_settings.http.caFile = c.trustCertificate ? s_certificate->CertFile() : QString();
        auto dialog = MakeDialog();
        dialog->OnCommNotify(CZephyrelDlg::kNotifyStartTest);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->VersionPage().IsBusy(); }, 20000));

        auto* download = qobject_cast<QPushButton*>(dialog->VersionPage().GetDlgItem(IDC_BTN_ZUM_DOWNLOAD));
        // Only when the version test finds a newer version is there a download to start; the
        // signature, key, downgrade and certificate cases stop before this point and must show no
        // download button.
        if (Title(*dialog) == platform::LoadString(IDS_NEWER_VERSION)) {
            ASSERT_TRUE(download->isVisible());
            // The folder is made unwritable only after the version test and just before the
            // download; if that cannot be done, the folder is restored and the case counts as a
            // failure.
            if (c.action == Unwritable && !MakeFolderUnwritable(InstallFolder())) {
                RestoreFolder(InstallFolder());
                ADD_FAILURE() << "no way to make a folder unwritable here";
                continue;
            }
            QTest::mouseClick(download, Qt::LeftButton);
            EXPECT_TRUE(dialog->DownloadPage().isVisible());
            EXPECT_FALSE(dialog->VersionPage().isVisible());
            if (c.action == Cancel) {
                auto* bar = qobject_cast<QProgressBar*>(dialog->DownloadPage().GetDlgItem(IDC_PROGRESS));
                // Waits until the progress bar shows that bytes have arrived, so the cancel
                // happens in the middle of the download.
                ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 10000));
                MessageBoxRecorder boxes;
                boxes.QueueAnswer(platform::IDYES);
                QTest::keyClick(dialog.get(), Qt::Key_Escape);
                ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Boxes().size() == 1; }, 2000));
            }
            // Gives the download up to 30 s to finish, then waits briefly so queued events can
            // settle.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->DownloadPage().IsBusy(); }, 30000));
            QTest::qWait(10);
        } else {
            EXPECT_FALSE(download->isVisible());
        }
        EXPECT_EQ(Title(*dialog), platform::LoadString(c.title));
        EXPECT_EQ(m_channel.closeRequests, c.closeRequests);
        // Whatever the outcome, the program file must keep its old bytes and no process may have
        // been started.
        EXPECT_EQ(ReadFile(Target()), m_oldProgram);
        EXPECT_TRUE(m_channel.Started().isEmpty());

        // The folder is restored first, so the following checks and the close work on a writable
        // folder; the move button and hint are shown, and the download is kept for now.
        if (c.action == Unwritable) {
            RestoreFolder(InstallFolder());
            CDialog& page = dialog->DownloadPage();
            EXPECT_TRUE(page.GetDlgItem(IDC_BTN_VERSCHIEBEN)->isVisible());
            EXPECT_EQ(page.GetDlgItemText(IDC_HINWEIS), platform::LoadString(IDS_COPY_FAILED_HINT));
            EXPECT_TRUE(QFileInfo::exists(Downloaded()));
            // Closing now deletes the download and starts the old program again.
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 2000));
            // Closing after a failed copy starts the old program again with the original command
            // line.
            EXPECT_EQ(m_channel.Started(), QStringList{m_channel.parameters.szCmdLine});
            EXPECT_EQ(ReadFile(Target()), m_oldProgram);
        }
        // Every case ends with the download deleted and only the program file left in the install
        // folder.
        EXPECT_FALSE(QFileInfo::exists(Downloaded()));
        EXPECT_EQ(QDir(InstallFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(UpdaterDialogTest, TheSignedNewerFileReplacesTheProgramAndRestartsIt)
{
    QTemporaryDir served;
    Server server(served.path(), s_certificate);
    ASSERT_TRUE(server.IsRunning());
    m_settings.downloadUrl = server.BaseUrl();
    // 300000 bytes shown as 292 KB means 300000 / 1024 = 292.97 is cut off, not rounded.
    const QByteArray program(300000, 'p');
    ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("Kestrix")), program));
    ASSERT_TRUE(WriteFile(served.filePath(QStringLiteral("inhalt.txt")),
                          ListFile({SignedLine("Kestrix", "7,0,10,0", program, m_key, "k1")})));
    // 7,0,10,0 is newer than 7,0,9,0 only if the fields are compared as numbers; compared as text,
    // "10" would sort before "9".
    m_channel.parameters.szTestVersion = QStringLiteral("7,0,9,0");

    auto dialog = MakeDialog();
    dialog->OnCommNotify(CZephyrelDlg::kNotifyStartTest);
    ASSERT_TRUE(WaitForTitle(*dialog, IDS_NEWER_VERSION));
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->VersionPage().GetDlgItem(IDC_BTN_ZUM_DOWNLOAD)),
                      Qt::LeftButton);
    // After replacing the file and restarting the program, the dialog closes itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000));
    EXPECT_EQ(ReadFile(Target()), program);
    EXPECT_EQ(m_channel.closeRequests, 1);
    EXPECT_EQ(m_channel.Started(), QStringList{m_channel.parameters.szCmdLine});
    EXPECT_EQ(m_channel.deleteRequests, 1);
    EXPECT_FALSE(QFileInfo::exists(Downloaded()));
    EXPECT_EQ(dialog->DownloadPage().GetDlgItemText(IDC_DATEIGROESSE), QStringLiteral("Dateigröße: 292 KB"));
}

} // namespace
