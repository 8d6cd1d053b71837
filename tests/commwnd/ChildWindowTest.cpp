#include "tests/commwnd/CommTestSupport.h"

#include "common/commwnd/CMyCommWndChild.h"
#include "common/commwnd/SendCopyData.h"
#include "common/platform/VersionRecord.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QProcess>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kPeer = QStringLiteral(COMMWND_PEER);

// Reads the peer's output lines until one starts with prefix; returns it, or empty after the time limit.
QString WaitForLine(QProcess& process, const QString& prefix, QStringList* seen = nullptr, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).chopped(1);
            if (seen != nullptr) {
                seen->append(line);
            }
            if (line.startsWith(prefix)) {
                return line;
            }
        }
        if (deadline.hasExpired() || !process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            if (!process.canReadLine()) {
                return {};
            }
        }
    }
}

QByteArray Block(const QString& title, int debug = 0)
{
    UPDATE_PARAM param;
    param.bDebug = debug;
    SetParamText(param.szFenstertitel, title);
    SetParamText(param.szCmdLine, u"\"/opt/k/Kestrix\" -a"_s);
    SetParamText(param.szTestVersion, u"7,0,1,0"_s);
    SetParamText(param.szTestModule, u"Kestrix"_s);
    SetParamText(param.szLoadModule, u"Kestrix"_s);
    SetParamText(param.szTempPath, u"/tmp/Zephyrel-1/"_s);
    SetParamText(param.szZielPathFile, u"/opt/k/Kestrix"_s);
    return param.ToBytes();
}

class ChildWindowTest : public CommFolderTest
{
protected:
    void StartChild()
    {
        m_child.start(kPeer, {u"child"_s});
        ASSERT_TRUE(m_child.waitForStarted());
        // The child takes messages only from the process that started it: this one.
        ASSERT_EQ(WaitForLine(m_child, u"ready"_s), u"ready %1"_s.arg(getpid()));
        m_window =
            WaitForWindowOfProcess(static_cast<pid_t>(m_child.processId()), QString::fromLatin1(kChildWindowName));
        ASSERT_FALSE(m_window.IsNull());
    }
    void TearDown() override
    {
        m_child.kill();
        m_child.waitForFinished();
        CommFolderTest::TearDown();
    }

    qint64 SendFromHere(const QByteArray& block)
    {
        return SendCopyData(m_window, QString::fromLatin1(kParentWindowName), kCopyDataParameters, block);
    }

    QProcess m_child;
    CommWindow m_window;
};

TEST_F(ChildWindowTest, TakesParametersOnlyFromItsParentAndEachBlockStartsAgain)
{
    StartChild();
    SendFromHere(Block(u"Software - Update"_s));
    EXPECT_EQ(WaitForLine(m_child, u"title"_s), u"title Software - Update"_s);
    EXPECT_EQ(
        WaitForLine(m_child, u"params"_s),
        u"params 0|Software - Update|\"/opt/k/Kestrix\" -a|7,0,1,0|Kestrix|Kestrix|/tmp/Zephyrel-1/|/opt/k/Kestrix"_s);

    // Another process of the same user: ignored, nothing stored, nothing started.
    QProcess stranger;
    stranger.start(kPeer, {u"send"_s, QString::number(m_child.processId()), u"1"_s, u"Fremd"_s});
    ASSERT_TRUE(stranger.waitForFinished());
    EXPECT_EQ(stranger.exitCode(), 0); // it reached the window
    EXPECT_EQ(stranger.readAllStandardOutput().trimmed(), "result 0");

    // A block of the wrong size from the parent is not taken either; the next right one replaces the first.
    SendFromHere(Block(u"Zu kurz"_s).left(2000));
    SendFromHere(Block(u"Zweiter"_s));
    QStringList seen;
    EXPECT_EQ(WaitForLine(m_child, u"params"_s, &seen).section(u'|', 1, 1), u"Zweiter"_s);
    EXPECT_EQ(seen, (QStringList{u"title Zweiter"_s, seen.value(1)}));
}

TEST_F(ChildWindowTest, TheDiagnosticModeShowsTheSevenFields)
{
    StartChild();
    SendFromHere(Block(u"Software - Update"_s, 1));
    EXPECT_EQ(WaitForLine(m_child, u"text"_s),
              u"text szFenstertitel: Software - Update\\r\\nszCmdLine: \"/opt/k/Kestrix\" -a\\r\\n"
              u"szTestVersion: 7,0,1,0\\r\\nszTestModule: Kestrix\\r\\nszLoadModule: Kestrix\\r\\n"
              u"szTempPath: /tmp/Zephyrel-1/\\r\\nszZielPathFile: /opt/k/Kestrix\\r\\n"_s);
    EXPECT_TRUE(WaitForLine(m_child, u"params"_s).startsWith(u"params 1|"_s));
}

using RestartTest = CommFolderTest;

TEST_F(RestartTest, StartsTheMainProgramFindsItsWindowAndAsksItToDelete)
{
    MessageBoxRecorder boxes;
    const QString report = m_runtime.filePath(u"report"_s);
    qputenv("KESTRIX_PEER_REPORT", QFile::encodeName(report));
    CMyCommWndChild window;
    ASSERT_TRUE(window.CreateMyWindow());
    // The command line of the Windows form: the blank inside quotes stays inside its argument.
    ASSERT_TRUE(window.CreateNewProcess(u"\"%1\" parent \"zwei Worte\" -x"_s.arg(kPeer)));
    const CommWindow parent = window.GetParentWindow();
    ASSERT_FALSE(parent.IsNull());
    EXPECT_EQ(parent.csName, QString::fromLatin1(kParentWindowName));

    // The delete request names this program's own file.
    EXPECT_EQ(window.RequestDelete(), 0);
    qunsetenv("KESTRIX_PEER_REPORT");
    QStringList lines;
    ServeUntil([&] {
        QFile file(report);
        lines = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                               : QStringList();
        return lines.size() >= 2;
    });
    EXPECT_EQ(lines, (QStringList{u"args zwei Worte|-x"_s,
                                  u"kind 2 from %1 %2"_s.arg(getpid()).arg(platform::OwnProgramFile())}));
    EXPECT_TRUE(boxes.Texts().isEmpty());

    EXPECT_FALSE(window.CreateNewProcess(u"\"/nonexistent/Kestrix\" "_s));
    EXPECT_EQ(window.GetParentWindow(), parent);
}

} // namespace
