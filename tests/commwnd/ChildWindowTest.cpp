// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/commwnd/CommTestSupport.h"

#include "common/commwnd/CMyCommWndChild.h"
#include "common/commwnd/SendCopyData.h"
#include "common/platform/VersionRecord.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QProcess>
#include <QtEndian>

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

    // A block cut short from the parent is not taken either; the next right one replaces the first.
    SendFromHere(Block(u"Zu kurz"_s).chopped(2));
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

// Blocks the updater cannot take, from its parent: one of another record or version is refused with a notice
// to the dialog; one cut short, too long, or with a count past its bound or past its data is refused
// silently. Nothing is stored and no test starts; the next good block is taken.
TEST_F(ChildWindowTest, ABlockOfAnUnknownVersionIsRefusedWithANoticeABrokenOneSilently)
{
    StartChild();
    const QByteArray good = Block(u"Gut"_s);
    const auto withU32At = [&good](qsizetype offset, quint32 value) {
        QByteArray block = good;
        qToLittleEndian<quint32>(value, block.data() + offset);
        return block;
    };
    constexpr qsizetype kTitleCount = 12; // after magic, version and bDebug
    const struct
    {
        const char* pszWhat;
        QByteArray block;
        bool bNotice;
    } cases[] = {
        {"a newer version", withU32At(4, UPDATE_PARAM::kVersion + 1), true},
        {"the fixed block of old", QByteArray(2364, '\0'), true},
        {"cut inside a count", good.left(kTitleCount + 2), false},
        {"cut inside a text", good.left(good.size() - 1), false},
        {"a byte too many", good + '\0', false},
        {"a count past its bound", withU32At(kTitleCount, 100), false},
        {"a count past the data", withU32At(kTitleCount, 0xFFFFFFFF), false},
        {"no data", QByteArray(), false},
    };
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(SendFromHere(c.block), kParametersRefused);
        if (c.bNotice) {
            expected.append(u"refused"_s);
        }
    }
    EXPECT_EQ(SendFromHere(good), 0);
    QStringList seen;
    EXPECT_TRUE(WaitForLine(m_child, u"params"_s, &seen).startsWith(u"params 0|Gut|"_s));
    expected += QStringList{u"title Gut"_s, seen.value(seen.size() - 1)};
    EXPECT_EQ(seen, expected);
}

// The target path and the folder take whatever length the system allows, here 1000 bytes each.
TEST_F(ChildWindowTest, PathsOf1000BytesArriveWhole)
{
    StartChild();
    const QString folder = u"/tmp/"_s + QString(994, u'o') + u'/';
    const QString target = u"/opt/"_s + QString(987, u'k') + u"/Kestrix"_s;
    ASSERT_EQ(folder.toUtf8().size(), 1000);
    ASSERT_EQ(target.toUtf8().size(), 1000);
    UPDATE_PARAM param;
    ASSERT_TRUE(SetParamText(param.szFenstertitel, u"Software - Update"_s));
    ASSERT_TRUE(SetParamText(param.szCmdLine, u"\"%1\" -a"_s.arg(target)));
    ASSERT_TRUE(SetParamText(param.szTempPath, folder));
    ASSERT_TRUE(SetParamText(param.szZielPathFile, target));
    EXPECT_EQ(SendFromHere(param.ToBytes()), 0);
    EXPECT_EQ(WaitForLine(m_child, u"params"_s),
              u"params 0|Software - Update|\"%1\" -a||||%2|%1"_s.arg(target, folder));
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
