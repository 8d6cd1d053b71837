// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <chrono>
#include <csignal>
#include <unistd.h>

namespace testsupport {

namespace {

// The two fields taken from /proc/<pid>/stat: the state letter and the process group id.
struct ProcessState
{
    char state = 0;
    pid_t group = 0;
};

bool ReadState(const QString& pid, ProcessState* out)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray line = file.readAll();
    // The command's name, in parentheses, may hold blanks: the fields count from the last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) {
        return false;
    }
    // After ") ", field 0 is the state, field 1 the parent and field 2 the group. Example: "123 (a
    // b) S 1 123 ..." gives "S 1 123 ...", so the state is 'S' and the group 123.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 3) {
        return false;
    }
    // An empty state field becomes 0, which IsLive treats as not alive.
    out->state = fields[0].isEmpty() ? 0 : fields[0].at(0);
    out->group = static_cast<pid_t>(fields[2].toInt());
    return true;
}

bool IsLive(const ProcessState& state)
{
    // Zombie ('Z') and dead ('X') processes count as gone, even though their /proc entries still
    // exist.
    return state.state != 'Z' && state.state != 'X' && state.state != 0;
}

QStringList ProcessIds()
{
    QStringList ids;
    // Only entries whose names are numbers are processes; the other entries in /proc are skipped.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        entry.toInt(&number);
        if (number) {
            ids.append(entry);
        }
    }
    return ids;
}

} // namespace

std::vector<pid_t> LiveGroupMembers(pid_t group)
{
    std::vector<pid_t> members;
    // Groups 0 and 1 give an empty list, matching KillGroup, which never signals them.
    if (group <= 1) {
        return members;
    }
    for (const QString& id : ProcessIds()) {
        // A process that ends between listing and reading fails ReadState and is skipped.
        ProcessState state;
        if (ReadState(id, &state) && state.group == group && IsLive(state)) {
            members.push_back(static_cast<pid_t>(id.toInt()));
        }
    }
    return members;
}

std::vector<pid_t> LiveProcessesNaming(const QByteArray& text)
{
    std::vector<pid_t> found;
    const QString self = QString::number(getpid());
    for (const QString& id : ProcessIds()) {
        // The own process is skipped, since its command line may contain the text being searched
        // for.
        if (id == self) {
            continue;
        }
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(id));
        ProcessState state;
        // cmdline holds the arguments separated by NUL bytes, so the text matches within an
        // argument. The state is read only after the command line matches.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text) && ReadState(id, &state) && IsLive(state)) {
            found.push_back(static_cast<pid_t>(id.toInt()));
        }
    }
    return found;
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            // One last look at the deadline, so a condition that became true during the final
            // sleep still counts.
            return done();
        }
        if (QCoreApplication::instance() != nullptr) {
            // Events are processed only when an application object exists, so this also works in
            // tests that have none.
            QCoreApplication::processEvents();
        }
        QThread::msleep(10);
    }
}

void KillGroup(pid_t group)
{
    if (group > 1) {
        // A negative pid signals the whole group. Values 0 and 1 are excluded because kill(0)
        // would hit the caller's own group and kill(-1) every process it may signal.
        kill(-group, SIGKILL);
    }
}

} // namespace testsupport
