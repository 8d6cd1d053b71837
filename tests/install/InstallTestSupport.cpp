// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/install/InstallTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Both come from compile definitions; the icon sizes are one comma-separated list split into its
// entries.
const QString kAppId = QStringLiteral(KESTRIX_APP_ID);
const QStringList kIconSizes = QStringLiteral(KESTRIX_ICON_SIZES).split(u',');

Result RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                  const QProcessEnvironment& environment, int timeoutMs)
{
    QProcess process;
    // Standard output and standard error come back together in one output text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    Result result;
    // A program that does not end in time, or does not start, is killed and waited for; the result
    // then holds only a message, and nExitCode is left at Result's default.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("did not finish: ") + program;
        return result;
    }
    result.output = QString::fromUtf8(process.readAll());
    // A crash gives -1, so callers that expect 0 fail.
    result.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QStringList ExpectedFiles()
{
    // The names are relative to the install prefix, and the list is sorted so it compares equal to
    // FilesBelow's.
    QStringList files{QStringLiteral("bin/Kestrix"),
                      QStringLiteral("share/applications/%1.desktop").arg(kAppId),
                      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
                      QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
                      QStringLiteral("share/man/man1/Kestrix.1.gz"),
                      QStringLiteral("share/man/de/man1/Kestrix.1.gz")};
    for (const QString& size : kIconSizes) {
        files.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size, kAppId));
    }
    files.sort();
    return files;
}

QStringList FilesBelow(const QString& root)
{
    QStringList files;
    // Hidden and system files are listed too; folders themselves are not.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Each name is made relative to root, so lists from different roots can be compared.
        files.append(QDir(root).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

Shown StartWithProbe(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // The settings folder and everything in it are removed when this function returns; only its
    // paths are kept.
    QTemporaryDir settings;
    // A converter at the configured path, so that start-up asks for nothing.
    QFile ini(settings.filePath(QStringLiteral("Kestrix.ini")));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    // A converter path is set in the settings so that start-up asks for nothing.
    ini.write("[FFMPEG]\nPath=/usr/bin/ffmpeg\n");
    ini.close();

    const QString probeOut = settings.filePath(QStringLiteral("probe.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program's data folder is set to the temporary one, so it reads the Kestrix.ini written
    // above.
    environment.insert(QStringLiteral("U3_APP_DATA_PATH"), settings.path());
    environment.insert(QStringLiteral("KESTRIX_PROBE_OUT"), probeOut);
    // The preloaded probe writes its lines to the file named in KESTRIX_PROBE_OUT; it is read back
    // after the run.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KESTRIX_UI_PROBE));
    // In a sanitizer build the preloaded probe comes before the sanitizer's run-time library; that is fine.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));

    Shown shown;
    shown.result = RunProgram(program, arguments, workingFolder, environment);
    shown.settingsFile = settings.filePath(QStringLiteral("Kestrix.ini"));
    QFile out(probeOut);
    // When the probe wrote nothing, lines stays empty and every Values() call returns an empty
    // list.
    if (out.open(QIODevice::ReadOnly)) {
        shown.lines = QString::fromUtf8(out.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    return shown;
}

QStringList Values(const Shown& shown, const QString& kind)
{
    QStringList values;
    for (const QString& line : shown.lines) {
        // The tab belongs to the prefix, so "row\t/tmp/a.mts" gives "/tmp/a.mts" for kind "row",
        // and kind "icon" never matches a line starting "icons".
        if (line.startsWith(kind + u'\t')) {
            values.append(line.mid(kind.size() + 1));
        }
    }
    return values;
}

void ExpectAboutDialogOfThisVersion(const QString& program)
{
    // The program starts with no files, in the temporary folder.
    const Shown shown = StartWithProbe(program, {}, QDir::tempPath());
    ASSERT_EQ(shown.result.nExitCode, 0) << shown.result.output.toStdString() << shown.lines.join(u'\n').toStdString();
    EXPECT_EQ(Values(shown, QStringLiteral("desktop")), QStringList{kAppId});
    // The window carries its icon at every size the desktop may ask for.
    QStringList iconSizes = Values(shown, QStringLiteral("icon")).value(0).split(u',');
    QStringList expectedSizes;
    for (const QString& size : kIconSizes) {
        expectedSizes.append(size + u'x' + size);
    }
    iconSizes.sort();
    expectedSizes.sort();
    EXPECT_EQ(iconSizes, expectedSizes);
    const QStringList about = Values(shown, QStringLiteral("about"));
    // Each about line pairs a number with a text; the title, the version text and the settings
    // file's path must each appear with their numbers.
    EXPECT_TRUE(about.contains(QStringLiteral("0\tInfo über Kestrix"))) << about.join(u'\n').toStdString();
    EXPECT_TRUE(about.contains(QStringLiteral("1041\t") + QStringLiteral(KESTRIX_VERSION_TEXT)))
        << about.join(u'\n').toStdString();
    EXPECT_TRUE(about.contains(QStringLiteral("1046\t") + shown.settingsFile)) << about.join(u'\n').toStdString();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList LintianTags(const QString& output)
{
    QStringList tags = output.split(u'\n', Qt::SkipEmptyParts);
    // Only the note about running as root is dropped; every other line is counted as a tag.
    tags.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("running with root privileges")); });
    return tags;
}
