// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/run/EngineTestSupport.h"

#include "common/platform/UiThread.h"
#include "main/input/InputRows.h"
#include "main/naming/LocalTime.h"
#include "main/settings/AppSettings.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/HeadlessHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <thread>

namespace enginetest {

void InstallMainStrings()
{
    platform::InstallStringTable(MainStringTable());
}

QString FakeConverterPath()
{
    // The fixtures folder comes from a compile-time macro joined to the file name as adjacent
    // string literals.
    return QStringLiteral(KESTRIX_FIXTURES_DIR "/fake_converter.sh");
}

bool WriteTextFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Truncate drops any longer earlier content. Success requires that the full UTF-8 byte count
    // was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString ReadTextFile(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file yields a null string, which the prefix check in RecordedPid
    // treats as "no pid".
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool RunOnWorker(HeadlessHost& host, const std::function<void()>& work, int timeoutMs)
{
    // The flag is written on the worker and read on this thread, so it is atomic.
    std::atomic<bool> done{false};
    std::thread worker([&]() {
        work();
        done = true;
        // The empty task is posted so the event loop returns and re-checks the flag instead of
        // waiting out its poll interval.
        platform::PostToUiThread([]() {}); // wakes the waiting loop at once
    });
    const bool finished = host.ProcessEventsUntil([&]() { return done.load(); }, timeoutMs);
    // Joining at once could block forever while the worker waits on this thread, so the loop keeps
    // serving for up to 60 s before the join.
    if (!finished) {
        // The worker may still need this thread; serve it until it ends so the test fails instead of hanging.
        host.ProcessEventsUntil([&]() { return done.load(); }, 60000);
    }
    worker.join();
    return finished;
}

bool RunToItsEnd(HeadlessHost& host, CStartProg& runner, const std::shared_ptr<THREAD_PARAM>& run,
                 CStartProg::Mode mode, int timeoutMs)
{
    // Shared: after a timeout the end may still come.
    const auto ended = std::make_shared<bool>(false);
    // The end callback may run after this function has returned on a timeout, so the flag is
    // captured by shared pointer. Success needs both the worker's return and the end handled on
    // this thread, each within the timeout.
    return RunOnWorker(
               host, [&]() { runner.Run(run, mode, [ended](bool) { *ended = true; }); }, timeoutMs) &&
           host.ProcessEventsUntil([ended]() { return *ended; }, timeoutMs);
}

bool ProcessExists(long pid)
{
    // Signal 0 only checks the process. Any error other than ESRCH, such as EPERM, still means the
    // process exists, and zombies are included.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

long RecordedPid(const QString& outputPath)
{
    const QString text = ReadTextFile(outputPath);
    if (!text.startsWith(QStringLiteral("pid="))) {
        return 0;
    }
    // From "pid=1234\n…" the four-character prefix is skipped and "1234" is taken up to the
    // newline. Text that does not parse yields 0.
    return text.mid(4, text.indexOf(u'\n') - 4).toLong();
}

int AddFileRow(InputRows& rows, const QString& path, const QString& outputPath)
{
    auto row = std::make_unique<EINGABE_DATEN>();
    row->csInputPath = path;
    row->nSizeKB = SizeInKB(static_cast<std::uint64_t>(QFileInfo(path).size()));
    row->dtModified = FileModifiedDate(path);
    row->csOutputPath = outputPath;
    return rows.Append(std::move(row));
}

DateTime ModifiedDate(const QString& path)
{
    return FileModifiedDate(path);
}

bool SameSecond(const DateTime& a, const DateTime& b)
{
    // dDays counts days, so the difference times 86400 is seconds. Dates less than half a second
    // apart count as the same second.
    return a.IsValid() && b.IsValid() && std::abs(a.dDays - b.dDays) * 86400.0 < 0.5;
}

void UseSettingsIn(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Kestrix.ini"));
    // The old file is removed so each test starts with no stored settings.
    QFile::remove(path);
    SetSettingsFilePath(path);
}

int OpenDescriptorCount()
{
    // The value is only useful to compare before and after a run in the same process.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

QList<int> RunCounters(HeadlessHost& host)
{
    HostState& state = host.State();
    return {state.nFinished.load(), state.nErrors.load(), state.nAborted.load()};
}

} // namespace enginetest
