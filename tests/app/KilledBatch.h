// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A batch of the real program killed with SIGKILL in its middle, and the next start that continues it: the
// same story for a local batch and a cluster batch, told by the tests of both.
#include "tests/app/AppTestSupport.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace apptest {

// The last status the probe saw for each row.
inline QMap<int, QString> LastStatuses(const QString& probe)
{
    QMap<int, QString> statuses;
    for (const QString& line : testsupport::ProbeLines(probe, QStringLiteral("status"))) {
        const int tab = line.indexOf(u'\t');
        statuses[line.left(tab).toInt()] = line.mid(tab + 1);
    }
    return statuses;
}

// The files a user sees in a folder, and the hidden ones (temporaries among them).
inline QStringList VisibleFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

inline QStringList HiddenEntries(const QString& folder)
{
    QStringList hidden;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name.startsWith(u'.')) {
            hidden.append(name);
        }
    }
    return hidden;
}

inline bool DecodesCompletely(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 && ffmpeg.readAllStandardError().isEmpty();
}

// One slot: the short first file is finished, the long second one runs when the program is killed, the third
// never started. After the kill no converter is left within 5 s and no file stands under a final name; the
// next start (no files named) shows the rows, asks, and on "Fortsetzen" converts the second and third file,
// never the first again. extraSettings: what the batch runs on (nothing for this machine).
inline void KillAndContinue(const QString& extraSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList inputs;
    for (const auto& [name, seconds] : {std::pair{"a-kurz", 2}, std::pair{"b-lang", 40}, std::pair{"c-kurz", 2}}) {
        inputs.append(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".mts")));
        ASSERT_TRUE(testmedia::MakeMedia(
            inputs.back(), QStringLiteral("testsrc=size=32x24:rate=25:d=%1").arg(seconds),
            {QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-f"), QStringLiteral("mpegts")}));
    }
    const QString settings =
        LocalBatchSettings(dir.path()).replace(QStringLiteral("Parallel=2"), QStringLiteral("Parallel=1")) +
        extraSettings;
    const QString outputs = dir.filePath(QStringLiteral("aus"));
    const QString probe1 = dir.filePath(QStringLiteral("probe1.txt"));
    testsupport::RealProgram first(Setup(dir.path(), QString(), settings));
    ASSERT_TRUE(first.Start(inputs, probe1));
    const QByteArray secondInput = QFile::encodeName(inputs[1]);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] {
            return LastStatuses(probe1).value(0) == QStringLiteral("Fertig") &&
                   !testsupport::LiveProcessesNaming(secondInput).empty();
        },
        120000))
        << testsupport::ProbeLines(probe1, QStringLiteral("status")).join(u'\n').toStdString();
    ASSERT_EQ(VisibleFiles(outputs).size(), 1);
    const QString finished = outputs + u'/' + VisibleFiles(outputs).first();
    struct stat before
    {};
    ASSERT_EQ(stat(QFile::encodeName(finished).constData(), &before), 0);

    kill(static_cast<pid_t>(first.Process().processId()), SIGKILL);
    first.WaitForExit(5000);
    EXPECT_TRUE(testsupport::WaitFor([&] { return testsupport::LiveProcessesNaming(secondInput).empty(); }, 5000));
    // The run that was cut off left nothing under a final name.
    EXPECT_EQ(VisibleFiles(outputs), QStringList{QFileInfo(finished).fileName()});

    testsupport::RealProgramSetup setup = Setup(dir.path(), QString(), settings, QString());
    setup.answer = QStringLiteral("Fortsetzen");
    const QString probe2 = dir.filePath(QStringLiteral("probe2.txt"));
    testsupport::RealProgram second(setup);
    ASSERT_TRUE(second.Start({}, probe2));
    ASSERT_TRUE(testsupport::WaitFor(
        [&] {
            const QMap<int, QString> statuses = LastStatuses(probe2);
            return statuses.value(1) == QStringLiteral("Fertig") && statuses.value(2) == QStringLiteral("Fertig");
        },
        240000))
        << testsupport::ProbeLines(probe2, QStringLiteral("status")).join(u'\n').toStdString();
    EXPECT_TRUE(testsupport::ProbeLines(probe2, QStringLiteral("rows")).contains(inputs.join(u'|')));
    const QStringList asked = testsupport::ProbeLines(probe2, QStringLiteral("asked"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral(": 2 Datei(en)"))) << asked[0].toStdString();
    // The first row was never converted again: its status never changed, its file is the same.
    EXPECT_FALSE(LastStatuses(probe2).contains(0)) << LastStatuses(probe2).value(0).toStdString();
    struct stat after
    {};
    ASSERT_EQ(stat(QFile::encodeName(finished).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Three outputs, each complete, and no temporary left over.
    const QStringList files = VisibleFiles(outputs);
    ASSERT_EQ(files.size(), 3) << files.join(u' ').toStdString();
    for (const QString& name : files) {
        EXPECT_TRUE(DecodesCompletely(outputs + u'/' + name)) << name.toStdString();
    }
    EXPECT_TRUE(testsupport::WaitFor([&] { return HiddenEntries(outputs).isEmpty(); }, 5000))
        << HiddenEntries(outputs).join(u' ').toStdString();
}

} // namespace apptest
