// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/commwnd/CommTestSupport.h"

#include "common/platform/ArgumentSplitter.h"
#include "common/platform/VersionRecord.h"
#include "main/update/CMyCommWndParent.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/StringTableEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <optional>
#include <utility>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The refusals are the program's texts.
[[maybe_unused]] const auto* const kStrings = InstallStringTableForTests(MainStringTable());

const QString kPeer = QStringLiteral(COMMWND_PEER);
const QString kEmbeddedUpdater = QStringLiteral(EMBEDDED_UPDATER);

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// For its lifetime this process acts as a user who may not write path or its folder: as root it takes another
// user's id for its file accesses, else it takes the write permission of path's folder away. Nothing when
// neither works.
class ActingAsAnotherUser
{
public:
    static std::optional<ActingAsAnotherUser> Begin(const QString& path)
    {
        ActingAsAnotherUser acting;
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            if (seteuid(kNobody) != 0) {
                return std::nullopt;
            }
            acting.m_bUid = true;
            return acting;
        }
        acting.m_csFolder = QFileInfo(path).absolutePath();
        acting.m_permissions = QFile::permissions(acting.m_csFolder);
        if (!QFile::setPermissions(acting.m_csFolder,
                                   acting.m_permissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                                            QFile::WriteOther))) {
            return std::nullopt;
        }
        return acting;
    }
    ActingAsAnotherUser(ActingAsAnotherUser&& other) noexcept
        : m_bUid(std::exchange(other.m_bUid, false)), m_csFolder(std::exchange(other.m_csFolder, QString())),
          m_permissions(other.m_permissions)
    {}
    ActingAsAnotherUser& operator=(ActingAsAnotherUser&&) = delete;
    ~ActingAsAnotherUser()
    {
        if (m_bUid) {
            EXPECT_EQ(seteuid(0), 0);
        }
        if (!m_csFolder.isEmpty()) {
            QFile::setPermissions(m_csFolder, m_permissions);
        }
    }

private:
    ActingAsAnotherUser() = default;

    bool m_bUid = false;
    QString m_csFolder;
    QFile::Permissions m_permissions;
};

// Each test has its own temporary path and communication folder; the started processes inherit both.
class UpdaterLaunchTest : public CommFolderTest
{
protected:
    void SetUp() override
    {
        CommFolderTest::SetUp();
        ASSERT_TRUE(m_temp.isValid());
        m_previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        m_report = m_runtime.filePath(u"report"_s);
        qputenv("KESTRIX_PEER_REPORT", QFile::encodeName(m_report));
    }
    void TearDown() override
    {
        qunsetenv("KESTRIX_PEER_REPORT");
        qputenv("TMPDIR", m_previousTmp);
        CommFolderTest::TearDown();
    }

    QStringList ReportLines() const { return QString::fromUtf8(ReadAll(m_report)).split(u'\n', Qt::SkipEmptyParts); }
    bool WaitForReport(const QString& prefix)
    {
        return ServeUntil([&] {
            const QStringList lines = ReportLines();
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
        });
    }
    QString ReportLine(const QString& prefix) const
    {
        for (const QString& line : ReportLines()) {
            if (line.startsWith(prefix)) {
                return line;
            }
        }
        return {};
    }

    QTemporaryDir m_temp{QStringLiteral("/tmp/kxt-XXXXXX")};
    QByteArray m_previousTmp;
    QString m_report;
};

TEST(RestartCommandLine, QuotesThePathAndKeepsEveryArgument)
{
    EXPECT_EQ(RestartCommandLine(u"/opt/k/Kestrix"_s, {}), u"\"/opt/k/Kestrix\" "_s);
    const QString line = RestartCommandLine(u"/opt/mein k/Kestrix"_s, {u"zwei Worte"_s, u"-x"_s, u"a\"b"_s});
    EXPECT_EQ(line, u"\"/opt/mein k/Kestrix\" \"zwei Worte\" -x \"a\\\"b\""_s);
    EXPECT_EQ(SplitArgumentString(line), (QStringList{u"/opt/mein k/Kestrix"_s, u"zwei Worte"_s, u"-x"_s, u"a\"b"_s}));
}

TEST_F(UpdaterLaunchTest, TheUpdaterGetsItsParametersClosesTheProgramAndIsDeletedWithItsFolder)
{
    MessageBoxRecorder boxes;
    CMyCommWndParent window;
    int closeRequests = 0;
    std::optional<bool> deleted;
    QObject::connect(&window, &CMyCommWndParent::CloseRequested, [&] { ++closeRequests; });
    QObject::connect(&window, &CMyCommWndParent::UpdaterDeleted, [&](bool d) { deleted = d; });
    ASSERT_TRUE(window.CreateMyWindow());

    ASSERT_EQ(window.LaunchUpdater(), 1);
    const UPDATE_PARAM& param = window.GetParameters();
    const QString folder = ParamText(param.szTempPath);
    EXPECT_TRUE(folder.startsWith(m_temp.path() + u"/Zephyrel-"_s)) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith(u'/'));
    const QString updater = folder + u"Zephyrel"_s;
    EXPECT_EQ(ReadAll(updater), ReadAll(kEmbeddedUpdater)); // written byte for byte
    EXPECT_TRUE(QFileInfo(updater).isExecutable());
    struct stat info
    {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The window is looked for while the event loop runs.
    ASSERT_TRUE(ServeUntil([&] { return !window.GetPartnerWindow().IsNull(); }));
    EXPECT_EQ(window.GetPartnerWindow(),
              (CommWindow{window.GetPartnerProcess(), QString::fromLatin1(kChildWindowName)}));

    // What the updater received. This test program carries no version record: the version is empty.
    const QString cmdLine = RestartCommandLine(platform::OwnProgramFile(), QCoreApplication::arguments().mid(1));
    ASSERT_TRUE(WaitForReport(u"params"_s));
    EXPECT_EQ(ReportLine(u"params"_s), QStringList({u"params 0"_s, u"Software - Update"_s, cmdLine, QString(),
                                                    u"Kestrix"_s, u"Kestrix"_s, folder, platform::OwnProgramFile()})
                                           .join(u'|'));

    // The close request: the dialog closes (here: the window goes), and the updater's wait ends early.
    ASSERT_TRUE(ServeUntil([&] { return closeRequests == 1; }));
    window.Destroy();
    ASSERT_TRUE(WaitForReport(u"closed"_s));
    EXPECT_EQ(ReportLine(u"closed"_s), u"closed gone early"_s);

    // The program is back (after an update: the new one) and takes the delete request.
    ASSERT_TRUE(window.CreateMyWindow());
    ASSERT_TRUE(ServeUntil([&] { return deleted.has_value(); }));
    EXPECT_TRUE(*deleted);
    EXPECT_EQ(window.GetDeletePath(), updater);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo(m_temp.path()).isDir());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// The package manager's program file, one this user cannot write, or a distribution's build that carries no
// updater: the updater is not even written out.
TEST_F(UpdaterLaunchTest, AProgramFileTheUpdaterMustNotReplaceIsRefusedWithNothingStarted)
{
    const QString program = platform::OwnProgramFile();
    const QString expected =
        u"Software - Update nicht möglich\n\nZephyrel kann die Programmdatei \"%1\" nicht "
        u"ersetzen. Updates für Kestrix kommen über die Paketverwaltung des Systems."_s.arg(program);
    enum class Refusal { Packaged, NotWritable, NoUpdaterBuilt };
    for (const Refusal refusal : {Refusal::Packaged, Refusal::NotWritable, Refusal::NoUpdaterBuilt}) {
        SCOPED_TRACE(refusal == Refusal::Packaged      ? "installed by the package manager"
                     : refusal == Refusal::NotWritable ? "not writable for this user"
                                                       : "built without the updater");
        MessageBoxRecorder boxes;
        CMyCommWndParent window;
        ASSERT_TRUE(window.CreateMyWindow());
        int result = -1;
        if (refusal == Refusal::Packaged) {
            window.SetPackagedProgramFile(program);
            result = window.LaunchUpdater();
        } else if (refusal == Refusal::NoUpdaterBuilt) {
            // The program file itself could be replaced: only the missing updater refuses.
            window.SetUpdaterEmbedded(false);
            result = window.LaunchUpdater();
        } else {
            // This program's file and folder belong to whoever built it; another user may not write them.
            const std::optional<ActingAsAnotherUser> other = ActingAsAnotherUser::Begin(program);
            ASSERT_TRUE(other.has_value());
            result = window.LaunchUpdater();
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(boxes.Texts(), QStringList{expected});
        EXPECT_EQ(window.GetPartnerProcess(), 0);
        EXPECT_TRUE(QDir(m_temp.path()).isEmpty()); // no folder, no updater file
    }
}

// An updater that ends before it shows its window (its libraries missing) or never shows one: the window is
// not held meanwhile, the user is told, and the updater's file and folder go.
TEST_F(UpdaterLaunchTest, AnUpdaterThatCannotStartOrDoesNotAnswerIsToldAndItsFolderRemoved)
{
    const struct
    {
        const char* pszFailure;
        QString csMessage;
    } cases[] = {
        {"exit", u"Software - Update nicht möglich\n\nZephyrel konnte nicht gestartet werden."_s},
        {"silent", u"Software - Update nicht möglich\n\nZephyrel hat sich nicht gemeldet."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFailure);
        qputenv("KESTRIX_PEER_FAIL", c.pszFailure);
        MessageBoxRecorder boxes;
        CMyCommWndParent window;
        ASSERT_TRUE(window.CreateMyWindow());
        ASSERT_EQ(window.LaunchUpdater(), 1); // started: the answer comes through the event loop
        const pid_t pid = window.GetPartnerProcess();
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(boxes.Texts().isEmpty());
        EXPECT_FALSE(QDir(m_temp.path()).isEmpty());

        ASSERT_TRUE(ServeUntil([&] { return !boxes.Texts().isEmpty(); }));
        qunsetenv("KESTRIX_PEER_FAIL");
        EXPECT_EQ(boxes.Texts(), QStringList{c.csMessage});
        EXPECT_TRUE(QDir(m_temp.path()).isEmpty()); // the updater's file and folder are gone
        EXPECT_TRUE(window.GetPartnerWindow().IsNull());
        // The silent updater was ended, not left waiting.
        EXPECT_TRUE(ServeUntil([&] { return kill(pid, 0) != 0; }));
    }
}

TEST_F(UpdaterLaunchTest, RequestsFromAProcessItDidNotStartAreIgnored)
{
    CMyCommWndParent window;
    int closeRequests = 0;
    QObject::connect(&window, &CMyCommWndParent::CloseRequested, [&] { ++closeRequests; });
    ASSERT_TRUE(window.CreateMyWindow());
    const QString victim = m_temp.filePath(u"launch/Zephyrel"_s);
    QDir().mkpath(m_temp.filePath(u"launch"_s));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qunsetenv("KESTRIX_PEER_REPORT"); // the stranger answers on its output

    for (const QStringList& message : {QStringList{u"3"_s}, QStringList{u"2"_s, victim}}) {
        QProcess stranger;
        stranger.start(kPeer, QStringList{u"send"_s, QString::number(getpid())} + message);
        ASSERT_TRUE(stranger.waitForStarted());
        ASSERT_TRUE(ServeUntil([&] { return stranger.state() == QProcess::NotRunning; }));
        EXPECT_EQ(stranger.exitCode(), 0); // it reached the window
        EXPECT_EQ(stranger.readAllStandardOutput().trimmed(), "result 0");
    }
    ServeUntil([] { return false; }, 300); // a close would arrive through the queue
    EXPECT_EQ(closeRequests, 0);
    EXPECT_TRUE(window.GetDeletePath().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(victim));
}

TEST_F(UpdaterLaunchTest, WithoutItsWindowNothingIsLaunched)
{
    MessageBoxRecorder boxes;
    CMyCommWndParent window;
    EXPECT_EQ(window.LaunchUpdater(), 0);
    EXPECT_EQ(boxes.Texts(), QStringList{u"Erst muss CreateMyWindow aufgerufen werden"_s});
    EXPECT_TRUE(QDir(m_temp.path()).isEmpty());
}

// A communication folder that others may enter is not used; the user learns why instead of a riddle.
TEST_F(UpdaterLaunchTest, AnOpenCommunicationFolderRefusesTheLaunchAndSaysWhy)
{
    const QString folder = m_runtime.path() + u"/kestrix"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0770), 0);
    MessageBoxRecorder boxes;
    CMyCommWndParent window;
    EXPECT_FALSE(window.CreateMyWindow());
    EXPECT_EQ(window.LaunchUpdater(), 0);
    EXPECT_EQ(boxes.Texts(), QStringList{u"Software - Update nicht möglich\n\nDer Ordner '"_s + folder +
                                         u"' für die Kommunikation der Programme ist auch anderen Benutzern "
                                         u"zugänglich (Rechte 770 statt 700)."_s});
    EXPECT_TRUE(QDir(m_temp.path()).isEmpty());
}

TEST_F(UpdaterLaunchTest, AFolderPathTooLongForItsFieldRefusesTheLaunch)
{
    MessageBoxRecorder boxes;
    CMyCommWndParent window;
    ASSERT_TRUE(window.CreateMyWindow());
    // Longer than any path the system takes: no folder can be made in it, and it does not fit its field.
    const QString deep = m_temp.path() + u'/' + QString(4100 - m_temp.path().size(), u'd');
    qputenv("TMPDIR", QFile::encodeName(deep));
    EXPECT_EQ(window.LaunchUpdater(), 0);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(u"Software - Update nicht möglich\n\nDer Pfad des temporären Ordners"_s));
    EXPECT_TRUE(QDir(m_temp.path()).isEmpty()); // no folder, no file left
}

TEST_F(UpdaterLaunchTest, AnUnwritableTemporaryPathEndsWithTheFileErrorAndNoStart)
{
    MessageBoxRecorder boxes;
    CMyCommWndParent window;
    ASSERT_TRUE(window.CreateMyWindow());
    // A temporary path that is a file: no folder can be made in it, no file written.
    const QString missing = m_temp.filePath(u"keinOrdner"_s);
    QFile plain(missing);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    qputenv("TMPDIR", QFile::encodeName(missing));
    EXPECT_EQ(window.LaunchUpdater(), 0);
    EXPECT_EQ(boxes.Texts(),
              (QStringList{u"Beim Schreiben der Datei \"%1/Zephyrel\" ist ein Fehler aufgetreten."_s.arg(missing),
                           u"Software - Update nicht möglich"_s}));
    EXPECT_EQ(window.GetPartnerProcess(), 0);
}

} // namespace
