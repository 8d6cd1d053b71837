// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One program per desktop: a second start of the real program hands its files to the first window and ends;
// with --neues-fenster it opens a window of its own.
#include "main/desktop/DesktopInstance.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/ProcessTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString Settings(const QString& folder)
{
    return QStringLiteral("[FFMPEG]\nPath=/usr/bin/ffmpeg\nMitSound=0\n[Dateiname]\nOutPath=%1/aus\n").arg(folder);
}

bool MakeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

TEST(DesktopInstanceTest, ASecondStartHandsItsFilesToTheFirstWindowAndEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.wav"));
    const QString b = dir.filePath(QStringLiteral("b c.wav"));
    const QString c = dir.filePath(QStringLiteral("c.wav"));
    ASSERT_TRUE(MakeFile(a) && MakeFile(b) && MakeFile(c));
    const QString display = QStringLiteral(":kx%1").arg(getpid());
    // No profile: the probe starts no batch.
    const testsupport::RealProgramSetup setup = apptest::Setup(dir.path(), display, Settings(dir.path()), QString());
    const QString firstOut = dir.filePath(QStringLiteral("first.txt"));
    testsupport::RealProgram first(setup);
    ASSERT_TRUE(first.Start({a}, firstOut));
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return testsupport::ProbeLines(firstOut, QStringLiteral("rows")).contains(a); }, 20000));

    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return !testsupport::ProbeLines(firstOut, QStringLiteral("away")).isEmpty(); }, 20000));

    // The second start names its file relative to its own folder, and as a URL.
    testsupport::RealProgram second(setup);
    second.Process().setWorkingDirectory(dir.path());
    ASSERT_TRUE(second.Start({QStringLiteral("b c.wav"), QUrl::fromLocalFile(c).toString(QUrl::FullyEncoded)},
                             dir.filePath(QStringLiteral("second.txt"))));
    EXPECT_EQ(second.WaitForExit(20000), 0);
    EXPECT_TRUE(testsupport::WaitFor(
        [&] { return testsupport::ProbeLines(firstOut, QStringLiteral("rows")).contains(a + u'|' + b + u'|' + c); },
        10000))
        << testsupport::ProbeLines(firstOut, QStringLiteral("rows")).join(u'\n').toStdString();
    EXPECT_TRUE(testsupport::WaitFor(
        [&] { return !testsupport::ProbeLines(firstOut, QStringLiteral("front")).isEmpty(); }, 5000));
    // The second never showed a window.
    EXPECT_TRUE(testsupport::ProbeLines(dir.filePath(QStringLiteral("second.txt")), QStringLiteral("rows")).isEmpty());

    // With --neues-fenster the third start opens its own window, and both stay.
    const QString thirdOut = dir.filePath(QStringLiteral("third.txt"));
    testsupport::RealProgram third(setup);
    ASSERT_TRUE(third.Start({QStringLiteral("--neues-fenster"), b}, thirdOut));
    EXPECT_TRUE(testsupport::WaitFor(
        [&] { return testsupport::ProbeLines(thirdOut, QStringLiteral("rows")).contains(b); }, 20000));
    EXPECT_EQ(third.Process().state(), QProcess::Running);
    EXPECT_EQ(first.Process().state(), QProcess::Running);
    EXPECT_EQ(testsupport::ProbeLines(firstOut, QStringLiteral("rows")).last(), a + u'|' + b + u'|' + c);
}

TEST(DesktopInstanceTest, OnlyWholeBoundedMessagesOfAbsoluteNamesAreTaken)
{
    const std::vector<QByteArray> names{"/v/a.mts", "/v/\xff b.mts"};
    std::vector<QByteArray> read;
    ASSERT_TRUE(DecodeHandOver(EncodeHandOver(names), &read));
    EXPECT_EQ(read, names);
    ASSERT_TRUE(DecodeHandOver(EncodeHandOver({}), &read));
    EXPECT_TRUE(read.empty());
    const QByteArray whole = EncodeHandOver(names);
    QByteArray manyFiles = EncodeHandOver({});
    manyFiles[4] = '\xff';
    manyFiles[5] = '\xff';
    const QByteArray refused[] = {
        whole.chopped(1),                  // cut short
        whole + "x",                       // more than it says
        QByteArray("XXXX") + whole.mid(4), // another message
        EncodeHandOver({"relative.mts"}),  // a name the window would take from its own folder
        EncodeHandOver({QByteArray("/v/a\0b", 6)}),
        manyFiles, // more files than any command line
    };
    for (const QByteArray& message : refused) {
        EXPECT_FALSE(DecodeHandOver(message, &read)) << message.toHex().toStdString();
        EXPECT_TRUE(read.empty());
    }
}

} // namespace
