// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/types.h>

// The fixed names of the two communication windows.
inline constexpr char kParentWindowName[] = "KOMMUNIKATIONSFENSTER_PARENT"; // the main program's
inline constexpr char kChildWindowName[] = "KOMMUNIKATIONSFENSTER_CHILD";   // the updater's

// A communication window of some process: a Unix-domain socket named from the owning process id and the
// window's fixed name, in the user's private communication folder. A default window is "null": messages to
// it reach nobody.
struct CommWindow
{
    pid_t pid = 0;
    QString csName; // the fixed name as the socket carries it

    bool IsNull() const { return pid <= 0 || csName.isEmpty(); }
    // The socket's full path; empty for a null window or when the private folder is not usable.
    QString SocketPath() const;

    bool operator==(const CommWindow&) const = default;
};

// The folder that holds every communication socket of this user: "kestrix" in $XDG_RUNTIME_DIR when that
// is set, else "kestrix-<uid>" in the temporary path. A folder whose sockets' paths would be too long for a
// socket address gives way to the next of these, and last to "/tmp/kestrix-<uid>". It is created with
// mode 0700 when missing and used only when it is a real folder (no link), owned by this user and closed
// to everyone else; otherwise the result is empty, no window can exist, and pProblem (when given) says in
// German what is wrong.
QString CommFolder(QString* pProblem = nullptr);

// The socket file's name for a process and a fixed name: "<pid>.<name>".
QString CommSocketName(pid_t pid, const QString& name);

// True while a process listens on the window's socket (the counterpart of IsWindow).
bool IsWindow(const CommWindow& window);

// Looks once for a window of the process whose fixed name equals name without regard to letter case.
// Returns a null window when there is none.
CommWindow FindWindowOfProcess(pid_t pid, const QString& name);

// Looks for the window up to tries times, waiting intervalMs between searches; the first match ends the
// search. Used right after starting a program, whose window appears only once its dialog is set up.
CommWindow WaitForWindowOfProcess(pid_t pid, const QString& name, int tries = 100, int intervalMs = 100);
