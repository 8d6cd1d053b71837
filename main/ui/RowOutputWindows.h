// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>

class CDlgOutput;
class QWidget;
struct EINGABE_DATEN;

// The output windows of the input rows and what they showed: a row's window can be brought up again while its
// run goes on, and after it has ended (and the window closed) a window with the kept console text opens. The
// texts live until their row leaves the list. UI thread only.
class RowOutputWindows
{
public:
    // The conversion window of a row's run (row null: a run without a row).
    void Add(CDlgOutput* window, const EINGABE_DATEN* row);
    // Aborts every conversion still running in one of the windows, as a user's closing does.
    void AbortRunning();
    // Brings up the row's window, or opens one with its kept text; false when the row has never run.
    bool Show(const EINGABE_DATEN* row, QWidget* parent);
    // The row leaves the list: its text goes.
    void Forget(const EINGABE_DATEN* row);
    void Clear();

private:
    struct Log
    {
        QPointer<CDlgOutput> window;
        QString csTitle;
        QStringList lines;
    };
    void Watch(CDlgOutput* window, const EINGABE_DATEN* row);

    std::map<const EINGABE_DATEN*, Log> m_logs;
    std::map<CDlgOutput*, QPointer<CDlgOutput>> m_running; // conversion windows, also of rows not in the map
    QObject m_context;                                     // ends the windows' connections to this object with it
};
