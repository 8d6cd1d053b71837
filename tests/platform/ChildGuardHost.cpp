// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program that starts one child as the converter front end does and then waits to be killed: the test of
// the child guard ends it the hard way and looks whether its child's group is gone.
//   child_guard_host [--no-guard] [--from-thread] program [arguments ...]
// It prints the child's id on a line of its own once the child runs.
#include "common/platform/ChildGuard.h"
#include "common/platform/ChildProcess.h"

#include <QStringList>

#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

int main(int argc, char* argv[])
{
    bool guarded = true;
    bool fromThread = false;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        guarded = guarded && std::strcmp(argv[first], "--no-guard") != 0;
        fromThread = fromThread || std::strcmp(argv[first], "--from-thread") == 0;
    }
    if (guarded && !platform::StartChildGuard()) {
        return 3;
    }
    QStringList arguments;
    for (int k = first; k < argc; ++k) {
        arguments.append(QString::fromLocal8Bit(argv[k]));
    }
    platform::ChildProcess child;
    int error = -1;
    const auto start = [&] { error = child.OpenPipe() ? child.Start(arguments) : -1; };
    if (fromThread) {
        // The thread that started the child ends at once, as a batch's runner does between two runs.
        std::thread(start).join();
    } else {
        start();
    }
    if (error != 0) {
        return 4;
    }
    child.CloseWriteEnd();
    std::printf("%d\n", static_cast<int>(child.Pid()));
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
