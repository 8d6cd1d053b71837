// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the install tests share: running a program, the files an install puts down, and the installed
// program started with the probe library that reports what it shows.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Result
{
    int nExitCode = -1;
    QString output;
};

Result RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = QString(),
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 60000);

extern const QString kAppId;
extern const QStringList kIconSizes;

// What "cmake --install" puts below its prefix, relative to it, sorted.
QStringList ExpectedFiles();
// Every file below root, relative to it, sorted.
QStringList FilesBelow(const QString& root);
QByteArray ReadFile(const QString& path);

// Starts the program, which must show its About dialog of this version with every icon size.
void ExpectAboutDialogOfThisVersion(const QString& program);

// What the installed program shows, seen through the probe library: lines "kind<TAB>text".
struct Shown
{
    Result result;
    QStringList lines;
    QString settingsFile;
};

Shown StartWithProbe(const QString& program, const QStringList& arguments, const QString& workingFolder);
QStringList Values(const Shown& shown, const QString& kind);

// The lines of lintian's output but its warning about running as root (the tests may run as root).
QStringList LintianTags(const QString& output);
