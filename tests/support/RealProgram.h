// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// The built Kestrix started as a user starts it, in a home of its own (settings, cache and runtime folders in
// the test's folder), on the offscreen platform, with the test probe loaded (tests/app/AppProbe.cpp), so
// that a test can start a batch and read the input list from outside.
namespace testsupport {

struct RealProgramSetup
{
    QString program;  // the built Kestrix
    QString probe;    // the probe module
    QString home;     // the program's home; its settings file is home/config/Kestrix/Kestrix.ini
    QString settings; // the settings file's text
    QString display;  // $DISPLAY, which keys the desktop's one program; empty: none
    QString profile;  // "group<TAB>profile": the probe starts a batch with it once the list has rows
    QString answer;   // a button's text: the probe presses it in every question that has one
};

class RealProgram
{
public:
    explicit RealProgram(RealProgramSetup setup);
    ~RealProgram();

    // Writes the settings file (once) and starts the program with the arguments; false when it did not start.
    bool Start(const QStringList& arguments, const QString& probeOut);
    // Waits for the end; the exit code, or -1 when it crashed or is still running after the time.
    int WaitForExit(int timeoutMs);
    QProcess& Process() { return m_process; }

private:
    RealProgramSetup m_setup;
    QProcess m_process;
};

// The probe's lines of one kind ("rows", "front", "started", "status", "asked"), their texts, oldest first.
QStringList ProbeLines(const QString& probeOut, const QString& kind);

} // namespace testsupport
