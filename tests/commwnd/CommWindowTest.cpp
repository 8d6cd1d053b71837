// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/commwnd/CommTestSupport.h"

#include "common/commwnd/CommEndpoint.h"
#include "common/commwnd/SendCopyData.h"
#include "resources/strings/SharedStrings.h"
#include "tests/support/StringTableEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The refusals name the folder in the shared libraries' own texts.
[[maybe_unused]] const auto* const kStrings = InstallStringTableForTests(SharedStringTable());

// One message as the endpoint's OnCopyData saw it: the sender's window, the kind taken from
// dwData, and a copy of the payload bytes.
struct Received
{
    CommWindow sender;
    std::uint32_t kind = 0;
    QByteArray data;
};

// Keeps every message in arrival order and gives each sender the same answer, 0 unless a test sets
// it.
class RecordingEndpoint : public CommEndpoint
{
public:
    QList<Received> messages;
    qint64 answer = 0;

protected:
    qint64 OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data) override
    {
        // The QByteArray copies cbData bytes from lpData, so a test can compare the payload after
        // the handler has returned.
        messages.append({sender, data.dwData,
                         QByteArray(static_cast<const char*>(data.lpData), static_cast<qsizetype>(data.cbData))});
        return answer;
    }
};

using CommWindowTest = CommFolderTest;

TEST_F(CommWindowTest, AMessageArrivesWithItsRealSenderAndTheAnswerGoesBack)
{
    RecordingEndpoint endpoint;
    ASSERT_TRUE(endpoint.Create(QString::fromLatin1(kChildWindowName)));
    endpoint.answer = 42;
    // A search by this process's own pid and the child name must lead to the endpoint just
    // created.
    const CommWindow target = FindWindowOfProcess(getpid(), QString::fromLatin1(kChildWindowName));
    ASSERT_EQ(target, endpoint.Window());

    std::atomic<qint64> result = -1;
    // The send runs on a second thread: the answer 42 can only come back while this thread serves
    // events in ServeUntil.
    std::thread sender([&] {
        // Six bytes with zeros inside and at the end, so a payload cut at its first zero would
        // fail the check below.
        result = SendCopyData(target, QString::fromLatin1(kParentWindowName), kCopyDataDelete, "a\0b\0\0\0"_ba);
    });
    // -1 is only the starting value; any other value means SendCopyData has returned.
    EXPECT_TRUE(ServeUntil([&] { return result != -1; }));
    sender.join();
    EXPECT_EQ(result, 42);
    ASSERT_EQ(endpoint.messages.size(), 1);
    // The receiver names the sender by this pid and the parent name passed to SendCopyData, not by
    // the target's own name.
    EXPECT_EQ(endpoint.messages[0].sender, (CommWindow{getpid(), QString::fromLatin1(kParentWindowName)}));
    EXPECT_EQ(endpoint.messages[0].kind, kCopyDataDelete);
    EXPECT_EQ(endpoint.messages[0].data, "a\0b\0\0\0"_ba);
}

TEST_F(CommWindowTest, TheSearchIgnoresLetterCaseAndAGoneWindowIsNoWindow)
{
    RecordingEndpoint endpoint;
    // The name is created in mixed case; the search below uses kChildWindowName.
    ASSERT_TRUE(endpoint.Create(u"kommunikationsFenster_child"_s));
    const CommWindow found = FindWindowOfProcess(getpid(), QString::fromLatin1(kChildWindowName));
    // The found window keeps the spelling it was created with, not the one searched for.
    EXPECT_EQ(found.csName, u"kommunikationsFenster_child"_s);
    EXPECT_TRUE(IsWindow(found));
    EXPECT_TRUE(FindWindowOfProcess(getpid(), QString::fromLatin1(kParentWindowName)).IsNull());

    // The socket path is taken before Destroy so that its removal can be checked afterwards.
    const QString socketPath = found.SocketPath();
    endpoint.Destroy();
    EXPECT_FALSE(IsWindow(found));
    EXPECT_FALSE(QFileInfo::exists(socketPath));
    EXPECT_TRUE(FindWindowOfProcess(getpid(), QString::fromLatin1(kChildWindowName)).IsNull());
    // A message to a vanished or a null window reaches nobody.
    EXPECT_EQ(SendCopyData(found, QString::fromLatin1(kParentWindowName), kCopyDataClose, {}), 0);
    EXPECT_EQ(SendCopyData({}, QString::fromLatin1(kParentWindowName), kCopyDataClose, {}), 0);
}

TEST_F(CommWindowTest, TheFolderIsPrivateAndAnOpenFolderIsNotUsed)
{
    const QString folder = CommFolder();
    // The folder is "kestrix" under the XDG_RUNTIME_DIR that the fixture points at its own
    // temporary folder.
    ASSERT_EQ(folder, m_runtime.path() + u"/kestrix"_s);
    struct stat info
    {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
    // Only the owner's bits survive: 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // With rights 0755, CommFolder returns empty and Create fails, and both report the same text.
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(CommFolder().isEmpty());
    RecordingEndpoint endpoint;
    EXPECT_FALSE(endpoint.Create(QString::fromLatin1(kChildWindowName)));
    const QString open = u"Der Ordner '"_s + folder +
                         u"' für die Kommunikation der Programme ist auch anderen Benutzern zugänglich "
                         u"(Rechte 755 statt 700)."_s;
    QString problem;
    EXPECT_TRUE(CommFolder(&problem).isEmpty());
    EXPECT_EQ(problem, open);
    EXPECT_EQ(endpoint.CreateError(), open);

    // A folder of another user is never used, whatever its rights.
    if (getuid() == 0) {
        chmod(QFile::encodeName(folder).constData(), 0700);
        // The rights go back to 0700 first, so only the owner differs; chown to uid 65534 needs
        // root, hence the getuid() check.
        ASSERT_EQ(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        EXPECT_TRUE(CommFolder(&problem).isEmpty());
        EXPECT_EQ(problem, u"Der Ordner '"_s + folder +
                               u"' für die Kommunikation der Programme gehört einem anderen Benutzer."_s);
        EXPECT_FALSE(endpoint.Create(QString::fromLatin1(kChildWindowName)));
        EXPECT_EQ(endpoint.CreateError(), problem);
    }

    // A link in the folder's place is not followed.
    QDir(folder).removeRecursively();
    QDir().mkpath(m_runtime.path() + u"/elsewhere"_s);
    chmod(QFile::encodeName(m_runtime.path() + u"/elsewhere"_s).constData(), 0700);
    // The link's target is private and of this user, yet the link itself is refused.
    ASSERT_TRUE(QFile::link(m_runtime.path() + u"/elsewhere"_s, folder));
    EXPECT_TRUE(CommFolder(&problem).isEmpty());
    EXPECT_EQ(problem, u"An der Stelle des Ordners '"_s + folder +
                           u"' für die Kommunikation der Programme steht eine Datei oder ein Verweis."_s);
}

// Sockets in a folder of 70 characters would pass the 107 bytes a socket address holds.
TEST_F(CommWindowTest, ARuntimeFolderTooLongForASocketGivesWayToAShortPrivateFolder)
{
    QTemporaryDir temp(u"/tmp/kxt-XXXXXX"_s);
    ASSERT_TRUE(temp.isValid());
    const QByteArray previousTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // The runtime path is padded with 'r' to exactly 70 characters: a 15-character temporary path
    // plus '/' plus 54 'r's.
    const QString runtime = m_runtime.path() + u'/' + QString(69 - m_runtime.path().size(), u'r');
    ASSERT_EQ(runtime.size(), 70);
    ASSERT_TRUE(QDir().mkpath(runtime));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    // The fallback lives in TMPDIR, named with the user's uid.
    EXPECT_EQ(CommFolder(), temp.path() + u"/kestrix-"_s + QString::number(getuid()));
    {
        RecordingEndpoint endpoint;
        EXPECT_TRUE(endpoint.Create(QString::fromLatin1(kParentWindowName)));
        EXPECT_EQ(FindWindowOfProcess(getpid(), QString::fromLatin1(kParentWindowName)), endpoint.Window());
    }
    // The fixture's TearDown restores XDG_RUNTIME_DIR; TMPDIR is restored here.
    qputenv("TMPDIR", previousTmp);
}

TEST_F(CommWindowTest, AMalformedMessageIsDroppedUnread)
{
    RecordingEndpoint endpoint;
    ASSERT_TRUE(endpoint.Create(QString::fromLatin1(kChildWindowName)));
    // A sender name that would lead out of the folder when the receiver answers it.
    std::atomic<qint64> result = -1;
    // The send runs on a second thread so that this thread can serve the endpoint's events.
    std::thread sender([&] { result = SendCopyData(endpoint.Window(), u"../x"_s, kCopyDataClose, {}); });
    EXPECT_TRUE(ServeUntil([&] { return result != -1; }));
    sender.join();
    EXPECT_EQ(result, 0);
    // The handler is never called, yet the sender still gets 0 back.
    EXPECT_TRUE(endpoint.messages.isEmpty());
}

} // namespace
