// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/ProgramStart.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

// Returns 0 without trying when there is no program file.
pid_t StartProgram(const QStringList& arguments, std::function<void(pid_t)> onEnd)
{
    if (arguments.isEmpty() || arguments.first().isEmpty()) {
        return 0;
    }
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments) {
        encoded.push_back(QFile::encodeName(argument));
    }
    std::vector<char*> argv;
    // These pointers point into encoded, which must stay alive until posix_spawn returns.
    for (QByteArray& argument : encoded) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with no blocked signals and SIGPIPE at its default action, since an ignored
    // signal would stay ignored across exec.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return 0;
    }
    // The thread holds its own copies of pid and the callback. It reaps the child so that no
    // zombie is left, then reports.
    std::thread([pid, onEnd = std::move(onEnd)] {
        int status = 0;
        // A waitpid interrupted by a signal is restarted. Any other failure ends the wait, and
        // onEnd is still called.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (onEnd) {
            onEnd(pid);
        }
    }).detach();
    return pid;
}
