// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs a process starts end with it, however it ends: here it is killed with SIGKILL while its child,
// a script, runs a program of its own.
#include "tests/support/ProcessTable.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

struct Case
{
    const char* name;
    QStringList options;
    bool endsWithHost;
};

// Starts the host with a script that starts a sleeper and waits for it, kills the host and returns how long
// the script's group outlived it (or -1 when it was still there after the wait).
double GroupLifeAfterKill(const QStringList& options, pid_t* group, int waitMs)
{
    QProcess host;
    host.start(QStringLiteral(KESTRIX_CHILD_GUARD_HOST),
               options +
                   QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("sleep 300 & wait")});
    if (!host.waitForReadyRead(10000)) {
        return -2;
    }
    *group = static_cast<pid_t>(host.readLine().trimmed().toInt());
    // The script's sleeper has started: two live members in the group.
    if (!testsupport::WaitFor([&] { return testsupport::LiveGroupMembers(*group).size() == 2; }, 10000)) {
        return -3;
    }
    const auto killed = std::chrono::steady_clock::now();
    kill(static_cast<pid_t>(host.processId()), SIGKILL);
    host.waitForFinished(5000);
    const bool gone = testsupport::WaitFor([&] { return testsupport::LiveGroupMembers(*group).empty(); }, waitMs);
    if (!gone) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
}

TEST(ChildGuardTest, AKilledProgramsChildAndItsChildrenEndWithinFiveSeconds)
{
    const Case cases[] = {
        {"started by the main thread", {}, true},
        {"started by a thread that has ended since", {QStringLiteral("--from-thread")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pid_t group = 0;
        const double seconds = GroupLifeAfterKill(c.options, &group, 5000);
        EXPECT_GE(seconds, 0.0);
        std::printf("[ measured ] %s: the group was gone %.3f s after the kill\n", c.name, seconds);
        testsupport::KillGroup(group);
    }
}

TEST(ChildGuardTest, WithoutTheGuardTheGroupWouldRunOn)
{
    // The check above would pass trivially if the host's death alone ended its child.
    pid_t group = 0;
    EXPECT_EQ(GroupLifeAfterKill({QStringLiteral("--no-guard")}, &group, 1000), -1.0);
    testsupport::KillGroup(group);
}

} // namespace
