// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/CStartProg.h"
#include "main/profiles/PanelValues.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/WavPanel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

class HeadlessHost;
class InputRows;
struct DateTime;

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace enginetest {

// Installs the main program's string table (status texts, messages).
void InstallMainStrings();

// The fake converter of tests/fixtures; the real one and media made with it come from the shared support.
QString FakeConverterPath();
using testmedia::FfmpegPath;
using testmedia::MakeMedia;

// Writes a small text file (the fake converter reads its behaviour from its input file).
bool WriteTextFile(const QString& path, const QString& text);
QString ReadTextFile(const QString& path);

// Runs work on a thread of its own while this (the UI) thread serves the calls it makes; false on timeout.
bool RunOnWorker(HeadlessHost& host, const std::function<void()>& work, int timeoutMs = 20000);

// Runs the run on a thread of its own, as a slot's worker does, while this (the UI) thread serves it until the
// run's end has been handled here (row, counters and window final); false on timeout.
bool RunToItsEnd(HeadlessHost& host, CStartProg& runner, const std::shared_ptr<THREAD_PARAM>& run,
                 CStartProg::Mode mode = CStartProg::Mode::Conversion, int timeoutMs = 20000);

// True while a process with this id exists, zombies included.
bool ProcessExists(long pid);

// The process id the fake converter wrote into its output file; 0 when there is none.
long RecordedPid(const QString& outputPath);

// Adds a row for an existing file, as a file drop does: size in KB and modification date from the file.
int AddFileRow(InputRows& rows, const QString& path, const QString& outputPath = QString());

// The file's modification date as a row holds it, and whether two dates are the same second.
DateTime ModifiedDate(const QString& path);
bool SameSecond(const DateTime& a, const DateTime& b);

// Points the settings store at a fresh file in the folder.
void UseSettingsIn(const QString& folder);

// The host's finished, error and aborted counters, in that order.
QList<int> RunCounters(HeadlessHost& host);

// The number of open descriptors of this process.
int OpenDescriptorCount();

} // namespace enginetest
