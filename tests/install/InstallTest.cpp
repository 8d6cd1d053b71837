// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrix as a desktop user gets it: the files an install puts down, the menu entry and the software-centre
// description as the desktop's own tools judge them, and the installed program itself.
#include "main/profiles/BuiltinProfiles.h"
#include "tests/install/InstallTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// The keys of the desktop entry's main group.
QMap<QString, QString> DesktopEntry(const QString& path)
{
    // Every key=value line of the file is taken, whatever its group; a later line with the same
    // key replaces an earlier one.
    QFile file(path);
    QMap<QString, QString> entry;
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file gives an empty map, so each later value() check fails on an empty
        // string.
        return entry;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype nEqual = line.indexOf(u'=');
        // nEqual > 0 skips group headers and lines without "=" or starting with it; splitting at
        // the first "=" lets values hold "=".
        if (nEqual > 0 && !line.startsWith(u'#')) {
            entry.insert(line.left(nEqual), line.mid(nEqual + 1));
        }
    }
    return entry;
}

// The install runs once for the whole suite, into a temporary prefix that every test reads.
class InstalledKestrix : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<QTemporaryDir>();
        // cmake --install copies the build folder's installed files below the temporary prefix;
        // its result is kept for SetUp to check.
        s_install =
            RunProgram(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(KESTRIX_BINARY_DIR),
                                                       QStringLiteral("--prefix"), s_prefix->path()});
    }
    // Deleting the temporary folder removes the installed tree.
    static void TearDownTestSuite() { s_prefix.reset(); }

    // Each test stops at once when the install failed, instead of reporting every missing file.
    void SetUp() override { ASSERT_EQ(s_install.nExitCode, 0) << s_install.output.toStdString(); }

    static QString Installed(const QString& relative) { return s_prefix->filePath(relative); }

    static inline std::unique_ptr<QTemporaryDir> s_prefix;
    static inline Result s_install;
};

TEST_F(InstalledKestrix, PutsDownExactlyTheProgramTheMenuEntryTheIconsAndTheDescription)
{
    // The installed files must match the expected list exactly: none missing and none extra.
    EXPECT_EQ(FilesBelow(s_prefix->path()), ExpectedFiles());
    EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("bin/Kestrix"))).isExecutable());
    for (const QString& size : kIconSizes) {
        // The size fills both %1, so size "48" gives share/icons/hicolor/48x48/apps/ with the app
        // id as name.
        QImageReader icon(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size, kAppId)));
        // Each icon must read as a PNG whose pixel size matches its folder name.
        EXPECT_EQ(icon.format(), "png");
        EXPECT_EQ(icon.size(), QSize(size.toInt(), size.toInt()));
    }
}

TEST_F(InstalledKestrix, MenuEntryAndDescriptionPassTheDesktopsValidators)
{
    const QString desktopFile = Installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const Result desktop = RunProgram(QStringLiteral("desktop-file-validate"), {desktopFile});
    EXPECT_EQ(desktop.nExitCode, 0) << desktop.output.toStdString();
    // desktop-file-validate can end with 0 and still print problems, so its output is searched for
    // "error" too.
    EXPECT_FALSE(desktop.output.contains(QStringLiteral("error"))) << desktop.output.toStdString();

    // --no-net keeps appstreamcli from checking anything over the network.
    const Result metainfo = RunProgram(QStringLiteral("appstreamcli"),
                                       {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                        Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId))});
    EXPECT_EQ(metainfo.nExitCode, 0) << metainfo.output.toStdString();
}

TEST_F(InstalledKestrix, MenuEntryStartsTheProgramWithItsIconAndOffersItForTheProfilesFiles)
{
    const QMap<QString, QString> entry =
        DesktopEntry(Installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId)));
    EXPECT_EQ(entry.value(QStringLiteral("Name")), QStringLiteral("Kestrix"));
    EXPECT_EQ(entry.value(QStringLiteral("Comment")), QStringLiteral(KESTRIX_ABOUT_LINE));
    EXPECT_EQ(entry.value(QStringLiteral("Categories")), QStringLiteral("AudioVideo;Video;AudioVideoEditing;"));
    // %F asks the launcher to pass the chosen files as a list of local names.
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("Kestrix %F"));
    EXPECT_TRUE(QFileInfo::exists(Installed(QStringLiteral("bin/Kestrix"))));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), kAppId);

    // Every kind of file the built-in profiles write is one they read again; the camera files a drop
    // typically brings (.mts) and the usual containers besides.
    const QStringList mimeTypes = entry.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    // The common camera and container extensions come first; each built-in profile's non-empty
    // output extension is added after them.
    QStringList extensions{QStringLiteral("mts"),  QStringLiteral("mkv"), QStringLiteral("avi"), QStringLiteral("mov"),
                           QStringLiteral("flac"), QStringLiteral("ogg"), QStringLiteral("m4a")};
    for (const CODECS_DATEN& record : BuiltinProfiles()) {
        const QString extension = QString::fromUtf16(record.szExt);
        if (!extension.isEmpty()) {
            extensions.append(extension);
        }
    }
    const QMimeDatabase mimeDatabase;
    for (const QString& extension : extensions) {
        // MatchExtension finds the type from the name alone, so no file need exist; each type
        // found must be in the entry's MimeType list.
        const QString type =
            mimeDatabase.mimeTypeForFile(QStringLiteral("x.") + extension, QMimeDatabase::MatchExtension).name();
        EXPECT_TRUE(mimeTypes.contains(type)) << extension.toStdString() << " " << type.toStdString();
    }
}

TEST_F(InstalledKestrix, StartsAndShowsItsVersionInTheAboutDialog)
{
    ExpectAboutDialogOfThisVersion(Installed(QStringLiteral("bin/Kestrix")));
}

// "Öffnen mit" in a file manager, a drop on the menu entry's icon or a typed command: the files come into the
// list as a drop would bring them.
TEST_F(InstalledKestrix, TakesTheFilesOfItsCommandLineIntoTheList)
{
    QTemporaryDir work;
    // make creates the parent folders and an empty file, and returns its absolute path; the file
    // is closed when the lambda returns.
    const auto make = [&](const QString& relative) {
        const QString path = work.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    const QString withUmlauts = make(QStringLiteral("Urlaub 2024/Straße ä.mp4"));
    const QString relative = make(QStringLiteral("relativ.mts"));
    const QString asUrl = make(QStringLiteral("mit Leerzeichen & 100%.avi"));
    const QString inFolder = make(QStringLiteral("Ordner/Ton.wav"));
    // The program gets an absolute name with umlauts, a name relative to the working folder, a
    // percent-encoded file URL, a folder and a file that does not exist.
    const QStringList arguments{withUmlauts, QStringLiteral("relativ.mts"),
                                QUrl::fromLocalFile(asUrl).toString(QUrl::FullyEncoded),
                                work.filePath(QStringLiteral("Ordner")), work.filePath(QStringLiteral("fehlt.mp4"))};
    // The URL must really be encoded, so that the program's decoding is what gets tested.
    ASSERT_TRUE(QUrl::fromLocalFile(asUrl).toString(QUrl::FullyEncoded).contains(QStringLiteral("%20")));

    const Shown shown = StartWithProbe(Installed(QStringLiteral("bin/Kestrix")), arguments, work.path());
    ASSERT_EQ(shown.result.nExitCode, 0) << shown.result.output.toStdString() << shown.lines.join(u'\n').toStdString();
    // Four rows are expected: the relative name as an absolute path, the URL as a local name, the
    // folder's one file in its place, and nothing for the missing file.
    EXPECT_EQ(Values(shown, QStringLiteral("row")), (QStringList{withUmlauts, relative, asUrl, inFolder}));
}

} // namespace
