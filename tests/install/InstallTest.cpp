// Kestrix as a desktop user gets it: the files an install puts down, the menu entry and the software-centre
// description as the desktop's own tools judge them, the Debian package, and the installed program itself.
#include "main/profiles/BuiltinProfiles.h"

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

const QString kAppId = QStringLiteral(KESTRIX_APP_ID);
const QStringList kIconSizes = QStringLiteral(KESTRIX_ICON_SIZES).split(u',');

struct Result
{
    int nExitCode = -1;
    QString output;
};

Result RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = QString(),
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    Result result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("did not finish: ") + program;
        return result;
    }
    result.output = QString::fromUtf8(process.readAll());
    result.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QStringList ExpectedFiles()
{
    QStringList files{QStringLiteral("bin/Kestrix"),
                      QStringLiteral("share/applications/%1.desktop").arg(kAppId),
                      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
                      QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
                      QStringLiteral("share/man/man1/Kestrix.1.gz"),
                      QStringLiteral("share/doc/kestrix/copyright"),
                      QStringLiteral("share/doc/kestrix/changelog.gz"),
                      QStringLiteral("share/lintian/overrides/kestrix")};
    for (const QString& size : kIconSizes) {
        files.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size, kAppId));
    }
    files.sort();
    return files;
}

QStringList FilesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(root).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

// The keys of the desktop entry's main group.
QMap<QString, QString> DesktopEntry(const QString& path)
{
    QFile file(path);
    QMap<QString, QString> entry;
    if (!file.open(QIODevice::ReadOnly)) {
        return entry;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype nEqual = line.indexOf(u'=');
        if (nEqual > 0 && !line.startsWith(u'#')) {
            entry.insert(line.left(nEqual), line.mid(nEqual + 1));
        }
    }
    return entry;
}

// What the installed program shows, seen through the probe library: lines "kind<TAB>text".
struct Shown
{
    Result result;
    QStringList lines;
    QString settingsFile;
};

Shown StartWithProbe(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QTemporaryDir settings;
    // A converter at the configured path, so that start-up asks for nothing.
    QFile ini(settings.filePath(QStringLiteral("Kestrix.ini")));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[FFMPEG]\nPath=/usr/bin/ffmpeg\n");
    ini.close();

    const QString probeOut = settings.filePath(QStringLiteral("probe.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("U3_APP_DATA_PATH"), settings.path());
    environment.insert(QStringLiteral("KESTRIX_PROBE_OUT"), probeOut);
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KESTRIX_UI_PROBE));
    // In a sanitizer build the preloaded probe comes before the sanitizer's run-time library; that is fine.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));

    Shown shown;
    shown.result = RunProgram(program, arguments, workingFolder, environment);
    shown.settingsFile = settings.filePath(QStringLiteral("Kestrix.ini"));
    QFile out(probeOut);
    if (out.open(QIODevice::ReadOnly)) {
        shown.lines = QString::fromUtf8(out.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    return shown;
}

QStringList Values(const Shown& shown, const QString& kind)
{
    QStringList values;
    for (const QString& line : shown.lines) {
        if (line.startsWith(kind + u'\t')) {
            values.append(line.mid(kind.size() + 1));
        }
    }
    return values;
}

void ExpectAboutDialogOfThisVersion(const QString& program)
{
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
    EXPECT_TRUE(about.contains(QStringLiteral("0\tInfo über Kestrix"))) << about.join(u'\n').toStdString();
    EXPECT_TRUE(about.contains(QStringLiteral("1041\t") + QStringLiteral(KESTRIX_VERSION_TEXT)))
        << about.join(u'\n').toStdString();
    EXPECT_TRUE(about.contains(QStringLiteral("1046\t") + shown.settingsFile)) << about.join(u'\n').toStdString();
}

class InstalledKestrix : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<QTemporaryDir>();
        s_install =
            RunProgram(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(KESTRIX_BINARY_DIR),
                                                       QStringLiteral("--prefix"), s_prefix->path()});
    }
    static void TearDownTestSuite() { s_prefix.reset(); }

    void SetUp() override { ASSERT_EQ(s_install.nExitCode, 0) << s_install.output.toStdString(); }

    static QString Installed(const QString& relative) { return s_prefix->filePath(relative); }

    static inline std::unique_ptr<QTemporaryDir> s_prefix;
    static inline Result s_install;
};

TEST_F(InstalledKestrix, PutsDownExactlyTheProgramTheMenuEntryTheIconsAndTheDescription)
{
    EXPECT_EQ(FilesBelow(s_prefix->path()), ExpectedFiles());
    EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("bin/Kestrix"))).isExecutable());
    for (const QString& size : kIconSizes) {
        QImageReader icon(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size, kAppId)));
        EXPECT_EQ(icon.format(), "png");
        EXPECT_EQ(icon.size(), QSize(size.toInt(), size.toInt()));
    }
}

TEST_F(InstalledKestrix, MenuEntryAndDescriptionPassTheDesktopsValidators)
{
    const QString desktopFile = Installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const Result desktop = RunProgram(QStringLiteral("desktop-file-validate"), {desktopFile});
    EXPECT_EQ(desktop.nExitCode, 0) << desktop.output.toStdString();
    EXPECT_FALSE(desktop.output.contains(QStringLiteral("error"))) << desktop.output.toStdString();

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
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("Kestrix %F"));
    EXPECT_TRUE(QFileInfo::exists(Installed(QStringLiteral("bin/Kestrix"))));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), kAppId);

    // Every kind of file the built-in profiles write is one they read again; the camera files a drop
    // typically brings (.mts) and the usual containers besides.
    const QStringList mimeTypes = entry.value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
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
    const QStringList arguments{withUmlauts, QStringLiteral("relativ.mts"),
                                QUrl::fromLocalFile(asUrl).toString(QUrl::FullyEncoded),
                                work.filePath(QStringLiteral("Ordner")), work.filePath(QStringLiteral("fehlt.mp4"))};
    ASSERT_TRUE(QUrl::fromLocalFile(asUrl).toString(QUrl::FullyEncoded).contains(QStringLiteral("%20")));

    const Shown shown = StartWithProbe(Installed(QStringLiteral("bin/Kestrix")), arguments, work.path());
    ASSERT_EQ(shown.result.nExitCode, 0) << shown.result.output.toStdString() << shown.lines.join(u'\n').toStdString();
    EXPECT_EQ(Values(shown, QStringLiteral("row")), (QStringList{withUmlauts, relative, asUrl, inFolder}));
}

// The package is made once, as "scripts/package.sh" makes it, and unpacked; each test looks at one side of it.
class DebianPackage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_packages = std::make_unique<QTemporaryDir>();
        s_cpack = RunProgram(QStringLiteral(CPACK_COMMAND),
                             {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), s_packages->path()},
                             QStringLiteral(KESTRIX_BINARY_DIR), QProcessEnvironment::systemEnvironment(), 300000);
        const QStringList debs = QDir(s_packages->path()).entryList({QStringLiteral("kestrix_*.deb")}, QDir::Files);
        if (debs.size() == 1) {
            s_deb = s_packages->filePath(debs.first());
            s_extract = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), s_deb, Root()});
        }
    }
    static void TearDownTestSuite() { s_packages.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(s_cpack.nExitCode, 0) << s_cpack.output.toStdString();
        ASSERT_FALSE(s_deb.isEmpty()) << s_cpack.output.toStdString();
        ASSERT_EQ(s_extract.nExitCode, 0) << s_extract.output.toStdString();
    }

    static QString Root() { return s_packages->filePath(QStringLiteral("root")); }
    static QString Packaged(const QString& relative) { return Root() + QStringLiteral("/usr/") + relative; }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static inline std::unique_ptr<QTemporaryDir> s_packages;
    static inline Result s_cpack;
    static inline Result s_extract;
    static inline QString s_deb;
};

TEST_F(DebianPackage, NamesItsLibrariesRecommendsTheConverterAndHoldsTheInstalledFiles)
{
    EXPECT_EQ(QFileInfo(s_deb).fileName(), QStringLiteral("kestrix_%1_amd64.deb").arg(QStringLiteral(KESTRIX_VERSION)));

    const Result fields =
        RunProgram(QStringLiteral("dpkg-deb"),
                   {QStringLiteral("-f"), s_deb, QStringLiteral("Depends"), QStringLiteral("Recommends")});
    ASSERT_EQ(fields.nExitCode, 0) << fields.output.toStdString();
    QStringList depends;
    for (const QString& line : fields.output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Depends: "))) {
            for (const QString& dependency : line.mid(9).split(QStringLiteral(", "))) {
                depends.append(dependency.section(u' ', 0, 0));
            }
        }
    }
    // The program's libraries, and those of the updater it carries inside (HTTPS downloads, signatures).
    for (const char* package : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins",
                                "libcurl4", "libssl3"}) {
        EXPECT_TRUE(depends.contains(QString::fromLatin1(package))) << package << "\n" << fields.output.toStdString();
    }
    EXPECT_EQ(depends.removeDuplicates(), 0) << fields.output.toStdString();
    // The sound library is loaded only when a sound plays: recommended, never a link-time dependency.
    for (const char* package : {"libqt6multimedia6", "libqt6network6", "libpulse0"}) {
        EXPECT_FALSE(depends.contains(QString::fromLatin1(package))) << package << "\n" << fields.output.toStdString();
    }
    // The desktop's own file chooser comes through a platform theme: its portal where it offers one, else GTK's.
    EXPECT_TRUE(fields.output.contains(
        QStringLiteral("Recommends: ffmpeg, qt6-translations-l10n, libpulse0, qt6-xdgdesktopportal-platformtheme | "
                       "qt6-gtk-platformtheme\n")))
        << fields.output.toStdString();

    EXPECT_EQ(FilesBelow(Root() + QStringLiteral("/usr")), ExpectedFiles());
    // The packaged program is stripped; its version record must have stayed.
    ExpectAboutDialogOfThisVersion(Packaged(QStringLiteral("bin/Kestrix")));
}

// Neither the program nor the updater inside it carries symbols or debug information: the section names of
// either would show in the file.
TEST_F(DebianPackage, CarriesTheProgramAndItsUpdaterStripped)
{
    const QByteArray program = ReadFile(Packaged(QStringLiteral("bin/Kestrix")));
    ASSERT_TRUE(program.startsWith("\x7f"
                                   "ELF"));
    EXPECT_FALSE(program.contains(".symtab"));
    EXPECT_FALSE(program.contains(".debug_info"));
    // The sanitizers' instrumentation makes any program several times larger: the size is a release figure.
    if (!KESTRIX_SANITIZED) {
        EXPECT_LE(program.size(), 3 * 1024 * 1024);
    }
    // The updater is in there whole: its own ELF header follows the program's.
    EXPECT_GT(program.indexOf("\x7f"
                              "ELF",
                              1),
              0);
}

TEST_F(DebianPackage, HoldsTheLicenceTheHistoryAndAGermanManualPage)
{
    const QString copyright = QString::fromUtf8(ReadFile(Packaged(QStringLiteral("share/doc/kestrix/copyright"))));
    EXPECT_TRUE(copyright.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    EXPECT_TRUE(copyright.contains(QStringLiteral("\nFiles: *\n")));
    EXPECT_TRUE(copyright.contains(QStringLiteral("\nLicense: GPL-3+\n")));
    EXPECT_TRUE(copyright.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));

    const Result changelog =
        RunProgram(QStringLiteral("dpkg-parsechangelog"),
                   {QStringLiteral("-l"), Packaged(QStringLiteral("share/doc/kestrix/changelog.gz")),
                    QStringLiteral("-S"), QStringLiteral("Version")});
    EXPECT_EQ(changelog.nExitCode, 0) << changelog.output.toStdString();
    EXPECT_EQ(changelog.output.trimmed(), QStringLiteral(KESTRIX_VERSION));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Result manual = RunProgram(QStringLiteral("man"),
                                     {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                      QStringLiteral("-l"), Packaged(QStringLiteral("share/man/man1/Kestrix.1.gz"))},
                                     QString(), environment);
    EXPECT_EQ(manual.nExitCode, 0) << manual.output.toStdString();
    for (const char* text : {"KESTRIX(1)", "BEZEICHNUNG", "Kestrix - Video-, Audio- und Bilddateien", "ÜBERSICHT",
                             "Kestrix --help", "Kestrix --version", "Paketverwaltung"}) {
        EXPECT_TRUE(manual.output.contains(QString::fromUtf8(text))) << text << "\n" << manual.output.toStdString();
    }
}

// What a Debian maintainer's check finds: no error and no warning, but those with a written reason.
TEST_F(DebianPackage, PassesLintian)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        << "lintian is not installed (scripts/setup.sh installs it)";
    // lintian takes its time on a busy machine.
    const Result lintian = RunProgram(QStringLiteral("lintian"), {QStringLiteral("--pedantic"), s_deb}, QString(),
                                      QProcessEnvironment::systemEnvironment(), 600000);
    ASSERT_NE(lintian.nExitCode, -1) << lintian.output.toStdString();
    for (const QString& line : lintian.output.split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: ")))
            << lintian.output.toStdString();
    }
    EXPECT_EQ(lintian.nExitCode, 0) << lintian.output.toStdString();
}

} // namespace
