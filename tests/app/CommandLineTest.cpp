// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version and a wrong option answer on the terminal and end, without any display to connect to
// (over ssh, in scripts).
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Collects what one run of the program left behind.
struct Result
{
    // Stays -1 when the run timed out or did not end normally, so it never equals the 0 or 2 that
    // the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program with the given arguments and waits up to 20 s for it to end. On a timeout
// it kills the process and returns the defaults: -1 and empty output.
Result RunKestrix(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these three variables leaves the program no display to connect to. A run that still
    // tried to open one would fail or hang instead of printing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KESTRIX_PROGRAM), arguments);
    Result result;
    // Waiting again after kill() makes sure the process has ended before QProcess is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash or signal gives -1 here and not the exit code QProcess reports.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithoutADisplay)
{
    const Result help = RunKestrix({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: Kestrix [Optionen] [Dateien und Ordner ...]\n")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version      die Version anzeigen und beenden")));
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    // The short option must print the very same text, byte for byte.
    EXPECT_EQ(RunKestrix({QStringLiteral("-h")}).out, help.out);

    const Result version = RunKestrix({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The version record written into the program at build time, with dots.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Kestrix \\d+\\.\\d+\\.\\d+\\.\\d+\\n$")).match(version.out).hasMatch())
        << version.out.toStdString();
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

TEST(CommandLineTest, AnUnknownOptionIsNamedOnStandardErrorWithStatusTwo)
{
    // The unknown option comes after a file name, so it is still refused when it is not the first
    // argument.
    const Result wrong = RunKestrix({QStringLiteral("Film.mts"), QStringLiteral("--hilfe")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty());
    // The whole text of standard error is compared: the option named in quotes, then a hint
    // pointing to --help.
    EXPECT_EQ(wrong.err, QStringLiteral("Kestrix: unbekannte Option \"--hilfe\"\nMit \"Kestrix --help\" werden die "
                                        "Optionen angezeigt.\n"));
}

} // namespace
