// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/commwnd/CommTestSupport.h"

#include "common/commwnd/SendCopyData.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

using KestrixCloseTest = CommFolderTest;

// The main program closes on a close request of the process that started it (after an update: the
// updater), and on nobody else's.
TEST_F(KestrixCloseTest, TheMainProgramClosesOnlyWhenItsStarterAsks)
{
    QProcess kestrix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"APPDATA"_s, m_runtime.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
    kestrix.setProcessEnvironment(environment);
    // A configured converter, so that the program starts without asking for one.
    ASSERT_TRUE(QDir(m_runtime.path()).mkpath(u"Kestrix"_s));
    QFile settings(m_runtime.path() + u"/Kestrix/Kestrix.ini"_s);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[FFMPEG]\nPath=/usr/bin/ffmpeg\n");
    settings.close();
    kestrix.start(QStringLiteral(KESTRIX_PROGRAM), {});
    ASSERT_TRUE(kestrix.waitForStarted());
    const CommWindow window = WaitForWindowOfProcess(static_cast<pid_t>(kestrix.processId()),
                                                     QString::fromLatin1(kParentWindowName), 200, 50);
    ASSERT_FALSE(window.IsNull());

    QProcess stranger;
    stranger.start(QStringLiteral(COMMWND_PEER), {u"send"_s, QString::number(kestrix.processId()), u"3"_s});
    ASSERT_TRUE(stranger.waitForFinished());
    EXPECT_EQ(stranger.readAllStandardOutput().trimmed(), "result 0");
    EXPECT_FALSE(kestrix.waitForFinished(300));

    EXPECT_EQ(SendCopyData(window, QString::fromLatin1(kChildWindowName), kCopyDataClose, {}), 1);
    ASSERT_TRUE(kestrix.waitForFinished(10000));
    EXPECT_EQ(kestrix.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
