// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as dpkg-buildpackage makes it from debian/ (the distribution's build, without the
// updater), built once by the CTest fixture "debian_package" into KESTRIX_PACKAGE_DIR; each test looks at
// one side of it.
#include "tests/install/InstallTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

QString DebianVersion()
{
    const Result version = RunProgram(QStringLiteral("dpkg-parsechangelog"),
                                      {QStringLiteral("-l"), QStringLiteral(KESTRIX_SOURCE_DIR "/debian/changelog"),
                                       QStringLiteral("-S"), QStringLiteral("Version")});
    return version.output.trimmed();
}

class DebianPackage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<QTemporaryDir>();
        const QString folder = QStringLiteral(KESTRIX_PACKAGE_DIR);
        const QString name = QStringLiteral("kestrix_%1_amd64").arg(DebianVersion());
        s_deb = QDir(folder).filePath(name + QStringLiteral(".deb"));
        s_changes = QDir(folder).filePath(name + QStringLiteral(".changes"));
        s_extract = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), s_deb, Root()});
    }
    static void TearDownTestSuite() { s_root.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(s_deb)) << s_deb.toStdString() << ": see the test debian_package_build";
        ASSERT_EQ(s_extract.nExitCode, 0) << s_extract.output.toStdString();
    }

    static QString Root() { return s_root->filePath(QStringLiteral("root")); }
    static QString Packaged(const QString& relative) { return Root() + QStringLiteral("/usr/") + relative; }

    static inline std::unique_ptr<QTemporaryDir> s_root;
    static inline Result s_extract;
    static inline QString s_deb;
    static inline QString s_changes;
};

// The package's Depends as names, and the minimum version given for each.
QMap<QString, QString> DependsOf(const QString& deb, QString* recommends)
{
    const Result fields = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends"),
                                                                  QStringLiteral("Recommends")});
    EXPECT_EQ(fields.nExitCode, 0) << fields.output.toStdString();
    QMap<QString, QString> depends;
    for (const QString& line : fields.output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Depends: "))) {
            for (const QString& dependency : line.mid(9).split(QStringLiteral(", "))) {
                const QString name = dependency.section(u' ', 0, 0);
                EXPECT_FALSE(depends.contains(name)) << "twice: " << name.toStdString();
                depends.insert(name, dependency.section(QStringLiteral("(>= "), 1).chopped(1));
            }
        } else if (line.startsWith(QStringLiteral("Recommends: "))) {
            *recommends = line;
        }
    }
    return depends;
}

TEST_F(DebianPackage, NamesItsLibrariesRecommendsTheConverterAndHoldsTheInstalledFiles)
{
    QString recommends;
    const QMap<QString, QString> depends = DependsOf(s_deb, &recommends);
    // The program's libraries; the updater and with it libcurl and OpenSSL stay out of this build.
    for (const char* package :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins"}) {
        EXPECT_TRUE(depends.contains(QString::fromLatin1(package))) << package;
    }
    // The sound library is loaded only when a sound plays: recommended, never a link-time dependency.
    for (const char* package : {"libcurl4", "libssl3", "libqt6multimedia6", "libqt6network6", "libpulse0"}) {
        EXPECT_FALSE(depends.contains(QString::fromLatin1(package))) << package;
    }
    // The desktop's own file chooser comes through a platform theme: its portal where it offers one, else GTK's.
    EXPECT_EQ(recommends, QStringLiteral("Recommends: ffmpeg, qt6-translations-l10n, libpulse0, "
                                         "qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme"));

    QStringList expected = ExpectedFiles();
    expected << QStringLiteral("share/doc/kestrix/copyright") << QStringLiteral("share/doc/kestrix/changelog.Debian.gz")
             << QStringLiteral("share/lintian/overrides/kestrix");
    expected.sort();
    EXPECT_EQ(FilesBelow(Root() + QStringLiteral("/usr")), expected);
    // The packaged program is stripped; its version record must have stayed.
    ExpectAboutDialogOfThisVersion(Packaged(QStringLiteral("bin/Kestrix")));
}

// Packed relocations need a C library that knows them (GLIBC_ABI_DT_RELR, 2.36): a version the program needs
// without a symbol of it, which the minimum version of libc6 must still cover.
TEST_F(DebianPackage, AsksForTheCLibraryVersionEveryVersionItNeedsCameWith)
{
    const Result versions =
        RunProgram(QStringLiteral("readelf"), {QStringLiteral("--version-info"), QStringLiteral("--wide"),
                                               Packaged(QStringLiteral("bin/Kestrix"))});
    ASSERT_EQ(versions.nExitCode, 0) << versions.output.toStdString();
    QString recommends;
    const QString libc = DependsOf(s_deb, &recommends).value(QStringLiteral("libc6"));
    ASSERT_FALSE(libc.isEmpty());
    const QString least = versions.output.contains(QStringLiteral("Name: GLIBC_ABI_DT_RELR")) ? QStringLiteral("2.36")
                                                                                              : QStringLiteral("2.34");
    const Result atLeast =
        RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), libc, QStringLiteral("ge"), least});
    EXPECT_EQ(atLeast.nExitCode, 0) << "libc6 (>= " << libc.toStdString() << "), needs " << least.toStdString();
}

// Neither symbols nor debug information, and no updater inside: a second ELF header would be one. The whole
// identification (64-bit, little-endian, version 1) is looked for, since the four magic bytes alone also stand
// in code that reads an ELF header as an immediate operand.
TEST_F(DebianPackage, CarriesTheProgramStrippedAndWithoutTheUpdater)
{
    const QByteArray program = ReadFile(Packaged(QStringLiteral("bin/Kestrix")));
    ASSERT_TRUE(program.startsWith("\x7f"
                                   "ELF"));
    EXPECT_FALSE(program.contains(".symtab"));
    EXPECT_FALSE(program.contains(".debug_info"));
    EXPECT_LE(program.size(), 3 * 1024 * 1024);
    EXPECT_LT(program.indexOf(QByteArray("\x7f"
                                         "ELF\x02\x01\x01",
                                         7),
                              1),
              0);
    EXPECT_FALSE(program.contains("libcurl")) << "the updater's library is named in the program";
}

TEST_F(DebianPackage, IsCompressedWithXz)
{
    const Result members = RunProgram(QStringLiteral("ar"), {QStringLiteral("t"), s_deb});
    EXPECT_EQ(members.output.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("debian-binary"), QStringLiteral("control.tar.xz"),
                           QStringLiteral("data.tar.xz")}));
}

TEST_F(DebianPackage, HoldsTheLicenceTheHistoryAndTheManualPageInEnglishAndGerman)
{
    const QString copyright = QString::fromUtf8(ReadFile(Packaged(QStringLiteral("share/doc/kestrix/copyright"))));
    EXPECT_TRUE(copyright.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    for (const char* paragraph :
         {"\nFiles: *\n", "\nFiles: resources/sounds/*.wav\n", "\nFiles: resources/icons/Kestrix.svg\n",
          "\nFiles: packaging/screenshots/*.png\n", "\nLicense: GPL-3+\n", "/usr/share/common-licenses/GPL-3"}) {
        EXPECT_TRUE(copyright.contains(QString::fromLatin1(paragraph))) << paragraph;
    }

    const Result changelog =
        RunProgram(QStringLiteral("dpkg-parsechangelog"),
                   {QStringLiteral("-l"), Packaged(QStringLiteral("share/doc/kestrix/changelog.Debian.gz")),
                    QStringLiteral("-S"), QStringLiteral("Version")});
    EXPECT_EQ(changelog.nExitCode, 0) << changelog.output.toStdString();
    EXPECT_EQ(changelog.output.trimmed(), DebianVersion());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const struct
    {
        const char* pszPage;
        std::vector<const char*> texts;
    } pages[] = {
        {"share/man/man1/Kestrix.1.gz",
         {"KESTRIX(1)", "NAME", "Kestrix - convert video, audio and picture files", "SYNOPSIS", "Kestrix --help",
          "Kestrix --version", "package manager"}},
        {"share/man/de/man1/Kestrix.1.gz",
         {"KESTRIX(1)", "BEZEICHNUNG", "Kestrix - Video-, Audio- und Bilddateien", "ÜBERSICHT", "Kestrix --help",
          "Kestrix --version", "Paketverwaltung"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.pszPage);
        const Result manual = RunProgram(QStringLiteral("man"),
                                         {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-l"), Packaged(QString::fromLatin1(page.pszPage))},
                                         QString(), environment);
        EXPECT_EQ(manual.nExitCode, 0) << manual.output.toStdString();
        for (const char* text : page.texts) {
            EXPECT_TRUE(manual.output.contains(QString::fromUtf8(text))) << text << "\n" << manual.output.toStdString();
        }
    }
}

// What a Debian maintainer's check finds on the upload (source and binary package): no tag at all, but those
// overridden with a written reason.
TEST_F(DebianPackage, PassesLintian)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        << "lintian is not installed (scripts/setup.sh installs it)";
    // lintian takes its time on a busy machine.
    const Result lintian =
        RunProgram(QStringLiteral("lintian"), {QStringLiteral("--pedantic"), QStringLiteral("--info"), s_changes},
                   QString(), QProcessEnvironment::systemEnvironment(), 600000);
    EXPECT_EQ(lintian.nExitCode, 0) << lintian.output.toStdString();
    EXPECT_EQ(LintianTags(lintian.output), QStringList()) << lintian.output.toStdString();
}

} // namespace
