// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian source package as a distribution takes it: debian/control's fields, and lintian on the source
// package that dpkg-buildpackage makes from the checkout (debian/ and the upstream tarball).
#include "tests/install/InstallTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

using Paragraph = QMap<QString, QString>;

// The paragraphs of a Debian control file; a continued field's lines joined with "\n".
QList<Paragraph> ControlParagraphs(const QString& text)
{
    // The list starts with one empty paragraph so the first field has a place to go.
    QList<Paragraph> paragraphs{Paragraph()};
    QString field;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            // A blank line opens a new paragraph only when the current one has fields, so leading
            // or repeated blank lines make no empty paragraphs.
            if (!paragraphs.last().isEmpty()) {
                paragraphs.append(Paragraph());
            }
        } else if (line.startsWith(u'#')) {
            // Comment lines are skipped and do not end the current field, so a continuation line
            // after them still joins it.
            continue;
        } else if (line.startsWith(u' ') || line.startsWith(u'\t')) {
            // A continuation line is trimmed and added to the last field named, so "Description:
            // x" followed by " y" gives "x\ny".
            paragraphs.last()[field] += u'\n' + line.trimmed();
        } else {
            // The name is the text before the first colon; section from 1 keeps every later colon
            // in the value, so a value such as "a:b" stays whole.
            field = line.section(u':', 0, 0);
            paragraphs.last()[field] = line.section(u':', 1).trimmed();
        }
    }
    // A final blank line leaves an empty paragraph behind, which is dropped here; empty text gives
    // an empty list.
    if (paragraphs.last().isEmpty()) {
        paragraphs.removeLast();
    }
    return paragraphs;
}

TEST(DebianSource, ControlNamesTheSourceAndTheProgramsPackageWithEveryField)
{
    const QList<Paragraph> control =
        ControlParagraphs(QString::fromUtf8(ReadFile(QStringLiteral(KESTRIX_SOURCE_DIR "/debian/control"))));
    // The control file must hold the source paragraph first and exactly one binary paragraph after
    // it.
    ASSERT_EQ(control.size(), 2);
    const Paragraph& source = control[0];
    const Paragraph& binary = control[1];

    EXPECT_EQ(source.value(QStringLiteral("Source")), QStringLiteral("kestrix"));
    EXPECT_EQ(source.value(QStringLiteral("Section")), QStringLiteral("video"));
    EXPECT_EQ(source.value(QStringLiteral("Priority")), QStringLiteral("optional"));
    // Only the form of an address is checked, not who it names.
    EXPECT_TRUE(source.value(QStringLiteral("Maintainer")).contains(u'@'));
    EXPECT_EQ(source.value(QStringLiteral("Standards-Version")), QStringLiteral("4.6.2"));
    EXPECT_EQ(source.value(QStringLiteral("Rules-Requires-Root")), QStringLiteral("no"));
    const QString buildDepends = source.value(QStringLiteral("Build-Depends"));
    // contains() matches substrings, so each entry must stand with exactly this version or
    // build-profile text.
    for (const char* dependency : {"debhelper-compat (= 13)", "cmake", "ninja-build", "qt6-base-dev", "xvfb <!nocheck>",
                                   "libgtest-dev <!nocheck>"}) {
        EXPECT_TRUE(buildDepends.contains(QString::fromLatin1(dependency))) << dependency;
    }
    // The program needs neither libcurl nor OpenSSL: only the updater's tests build with them.
    EXPECT_TRUE(buildDepends.contains(QStringLiteral("libcurl4-openssl-dev <!nocheck>")));
    EXPECT_TRUE(buildDepends.contains(QStringLiteral("libssl-dev <!nocheck>")));
    // No address the project does not have yet.
    for (const QString& field : source.keys()) {
        // Every field of the source paragraph is looked at, so no Vcs-* field and no Homepage may
        // appear.
        EXPECT_FALSE(field.startsWith(QStringLiteral("Vcs-")) || field == QStringLiteral("Homepage"))
            << field.toStdString();
    }

    EXPECT_EQ(binary.value(QStringLiteral("Package")), QStringLiteral("kestrix"));
    EXPECT_EQ(binary.value(QStringLiteral("Architecture")), QStringLiteral("any"));
    EXPECT_EQ(binary.value(QStringLiteral("Multi-Arch")), QStringLiteral("foreign"));
    // These substitution variables are filled in at package build time; each must stand in
    // Depends.
    for (const char* substitution : {"${shlibs:Depends}", "${misc:Depends}", "${verneed:Depends}"}) {
        EXPECT_TRUE(binary.value(QStringLiteral("Depends")).contains(QString::fromLatin1(substitution)))
            << substitution;
    }
    EXPECT_TRUE(binary.value(QStringLiteral("Recommends")).contains(QStringLiteral("ffmpeg")));
    // The first line is the short description and the rest the long one, so at least two lines
    // means a long description is there.
    const QStringList description = binary.value(QStringLiteral("Description")).split(u'\n');
    ASSERT_GE(description.size(), 2);
    EXPECT_EQ(description.first(), QStringLiteral("batch converter for video, audio and picture files using ffmpeg"));

    // The whole file is compared, trailing newline included.
    EXPECT_EQ(QString::fromUtf8(ReadFile(QStringLiteral(KESTRIX_SOURCE_DIR "/debian/source/format"))),
              QStringLiteral("3.0 (quilt)\n"));
}

// The source package as dpkg-buildpackage makes it, checked by lintian: no tag but those overridden with a
// written reason.
TEST(DebianSource, PassesLintian)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        << "lintian is not installed (scripts/setup.sh installs it)";
    // The temporary folder takes the build's output and is removed when the test ends.
    QTemporaryDir folder;
    // The build may take up to 300000 ms, five minutes, before RunProgram gives up.
    const Result build = RunProgram(
        QStringLiteral(KESTRIX_SOURCE_DIR "/packaging/build-deb.sh"),
        {folder.path(), QStringLiteral("-S"), QStringLiteral("-us"), QStringLiteral("-uc"), QStringLiteral("-d")},
        QString(), QProcessEnvironment::systemEnvironment(), 300000);
    ASSERT_EQ(build.nExitCode, 0) << build.output.toStdString();
    // The version part of the name is left open, but exactly one source .changes must have come
    // out.
    const QStringList changes =
        QDir(folder.path()).entryList({QStringLiteral("kestrix_*_source.changes")}, QDir::Files);
    ASSERT_EQ(changes.size(), 1) << build.output.toStdString();

    // lintian reads the .changes and with it every file it lists; it gets up to ten minutes.
    const Result lintian =
        RunProgram(QStringLiteral("lintian"),
                   {QStringLiteral("--pedantic"), QStringLiteral("--info"), folder.filePath(changes.first())},
                   QString(), QProcessEnvironment::systemEnvironment(), 600000);
    EXPECT_EQ(lintian.nExitCode, 0) << lintian.output.toStdString();
    // LintianTags drops only the root-privileges note, so any other line lintian prints fails the
    // test.
    EXPECT_EQ(LintianTags(lintian.output), QStringList()) << lintian.output.toStdString();
}

} // namespace
