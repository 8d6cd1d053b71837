// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The batch engine against the plainest parallel runner there is: the same converter command lines, once
// through the scheduler, the runner and the output parser of a window-less host, once through "xargs -P".
// Prints the wall-time ratio (engine / xargs: the median of the rounds' own ratios, with min and max) and the front
// end's own CPU time as a share of the CPU time of the converters it ran.
#include "bench/common/PairedRatios.h"
#include "main/engine/command/ConverterCommand.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputRows.h"
#include "main/naming/LocalTime.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/WavPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Each round times the batch engine and xargs on the same command lines, recording both in a
// Measurement. Tiny WAV inputs are made first, and a HeadlessHost that is thrown away prepares the
// run once. Every row's converter arguments are then written NUL-separated to a file, and one
// xargs run warms the caches. CPU figures are getrusage deltas: RUSAGE_CHILDREN only counts
// children that have ended and been waited for. So RunXargs takes xargs' own share out of it.
// environ is declared here for posix_spawn to pass on.
extern char** environ;

namespace {

// Wall time, plus CPU split between the runner itself and the converters it started.
struct Measurement
{
    double wallSeconds = 0;
    double ownCpuSeconds = 0;
    double childCpuSeconds = 0;
};

// User plus system time of `who` (RUSAGE_SELF or RUSAGE_CHILDREN), whole seconds plus
// microseconds, as one number of seconds.
double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Output and error are discarded, and stdin is the given file or the null device, so a converter
// never waits on the terminal. Returns true only on a normal exit with code 0; there is no time
// limit.
bool Run(const QString& program, const QStringList& arguments, const QString& inputFile = QString())
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(inputFile.isEmpty() ? QProcess::nullDevice() : inputFile);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

Measurement RunEngine(InputRows& rows)
{
    HeadlessHost host;
    host.State().bAutoClose = 1;
    BatchScheduler scheduler(host);
    // Readings before and after bracket exactly this batch, so the converters reaped during it
    // make up the children's delta.
    const double ownBefore = CpuSeconds(RUSAGE_SELF);
    const double childrenBefore = CpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    START_PARAM start;
    // Any failed step (prepare, start, or no end within an hour) ends the program, so a round
    // never yields a partial measurement.
    if (!PrepareRun(host, rows, WavPanel(), &start) || !scheduler.Start(MakeJob(start, rows, host)) ||
        !host.WaitForBatchEnd(3600 * 1000)) {
        std::fprintf(stderr, "the batch did not run\n");
        std::exit(1);
    }
    Measurement result;
    result.wallSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    result.ownCpuSeconds = CpuSeconds(RUSAGE_SELF) - ownBefore;
    result.childCpuSeconds = CpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
    if (host.State().nFinished.load() != rows.Count()) {
        std::fprintf(stderr, "only %d of %d files converted\n", host.State().nFinished.load(), rows.Count());
        std::exit(1);
    }
    return result;
}

// xargs started directly, so that its own CPU time can be read apart from its converters': from
// /proc/<pid>/stat while it is a zombie, before it is reaped.
Measurement RunXargs(const QString& converter, const QString& argumentFile, int argumentsPerRun, int slots)
{
    const QByteArray program = QStandardPaths::findExecutable(QStringLiteral("xargs")).toLocal8Bit();
    const QByteArray perRun = QByteArray::number(argumentsPerRun);
    const QByteArray parallel = QByteArray::number(slots);
    const QByteArray converterPath = converter.toLocal8Bit();
    const QByteArray input = argumentFile.toLocal8Bit();
    // -0 reads NUL-separated items, -n gives each converter call argumentsPerRun of them, and -P
    // runs `slots` calls at once. For example, 200 files with 12 arguments each give 2400 items
    // and 200 calls.
    const char* argv[] = {program.constData(),       "-0",   "-n", perRun.constData(), "-P", parallel.constData(),
                          converterPath.constData(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // xargs reads the argument lists from its stdin; its own output and the converters' output go
    // to /dev/null.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const double childrenBefore = CpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        std::fprintf(stderr, "xargs failed\n");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    siginfo_t info{};
    // WNOWAIT leaves xargs unreaped, so /proc/<pid>/stat still exists to be read; the wall time is
    // taken at its exit.
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    Measurement result;
    result.wallSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // The split is at the last ')' because the name in parentheses may contain spaces. After
        // it, list index i is stat field i + 3, so indexes 11 and 12 are fields 14 and 15, counted
        // in clock ticks.
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        // After the name: state is field 3; utime and stime are fields 14 and 15.
        const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
        result.ownCpuSeconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
    }
    int status = 0;
    // Reaping adds xargs and all its converters to RUSAGE_CHILDREN at once.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "xargs failed\n");
        std::exit(1);
    }
    // The children's delta includes xargs itself. With a 10.4 s delta and 0.2 s for xargs, the
    // converters get 10.2 s.
    result.childCpuSeconds = CpuSeconds(RUSAGE_CHILDREN) - childrenBefore - result.ownCpuSeconds;
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Defaults are 200 files, 4 slots and 5 rounds. Text that is not a number reads as 0 and is
    // raised to 1; slots are kept within 1 to 10.
    const int fileCount = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    const int slots = argc > 2 ? std::clamp(QString::fromLocal8Bit(argv[2]).toInt(), 1, 10) : 4;
    const int rounds = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 5;
    platform::InstallStringTable(MainStringTable());

    const QString converter = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (converter.isEmpty()) {
        std::fprintf(stderr, "ffmpeg not found\n");
        return 1;
    }
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    WriteSetting(settings::kConverterPath, converter);
    WriteSetting(settings::kParallel, slots);
    WriteSetting(settings::kWithSound, 0);
    WriteSetting(settings::kOutPath, dir.filePath(QStringLiteral("out")));

    // 0.1 s of audio, copied under as many names as there are files.
    const QString first = dir.filePath(QStringLiteral("in/ton0000.wav"));
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    if (!Run(converter, {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-f"),
                         QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=0.1"), first})) {
        std::fprintf(stderr, "could not make the input\n");
        return 1;
    }
    InputRows rows;
    for (int i = 0; i < fileCount; ++i) {
        const QString path = dir.filePath(QStringLiteral("in/ton%1.wav").arg(i, 4, 10, QLatin1Char('0')));
        if (i > 0) {
            std::filesystem::copy_file(first.toStdString(), path.toStdString());
        }
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csInputPath = path;
        row->nSizeKB = SizeInKB(static_cast<std::uint64_t>(QFileInfo(path).size()));
        row->dtModified = FileModifiedDate(path);
        rows.Append(std::move(row));
    }

    // The same command lines for xargs: everything after the program, NUL-separated.
    START_PARAM start;
    {
        // The host exists only to fill `start` (the rows' output paths and the base command) and
        // is gone before any timing.
        HeadlessHost host;
        if (!PrepareRun(host, rows, WavPanel(), &start)) {
            std::fprintf(stderr, "the batch cannot be prepared\n");
            return 1;
        }
    }
    QFile argumentFile(dir.filePath(QStringLiteral("arguments")));
    argumentFile.open(QIODevice::WriteOnly);
    int argumentsPerRun = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        const ConverterCommand command =
            ComposeCommandLine(start.command, rows.Row(i).csInputPath, rows.Row(i).csOutputPath);
        // Element 0 is the program, which xargs supplies itself. The count is taken from the last
        // row, so every row must have the same number of arguments for -n to cut the list at row
        // boundaries.
        argumentsPerRun = static_cast<int>(command.arguments.size()) - 1;
        for (const QString& argument : command.arguments.mid(1)) {
            argumentFile.write(argument.toUtf8());
            // One NUL byte after each argument, the separator -0 expects.
            argumentFile.write("", 1);
        }
    }
    argumentFile.close();

    QDir(dir.path()).mkpath(QStringLiteral("out")); // the engine makes it itself; xargs runs first
    // Its measurement is discarded.
    RunXargs(converter, argumentFile.fileName(), argumentsPerRun, slots); // warms the caches
    std::vector<double> engineWall;
    std::vector<double> xargsWall;
    std::vector<double> shares;
    double xargsOwnCpu = 0;
    double xargsChildCpu = 0;
    double ownCpu = 0;
    double childCpu = 0;
    // Engine then xargs within each round, so that PrintPairedRatio divides two runs made under
    // the same load.
    for (int round = 0; round < rounds; ++round) {
        const Measurement engine = RunEngine(rows);
        engineWall.push_back(engine.wallSeconds);
        // The per-round front-end share, kept apart from the sums, for a median that one unusual
        // round cannot move.
        shares.push_back(engine.ownCpuSeconds / engine.childCpuSeconds);
        ownCpu += engine.ownCpuSeconds;
        childCpu += engine.childCpuSeconds;
        const Measurement xargs = RunXargs(converter, argumentFile.fileName(), argumentsPerRun, slots);
        xargsWall.push_back(xargs.wallSeconds);
        xargsOwnCpu += xargs.ownCpuSeconds;
        xargsChildCpu += xargs.childCpuSeconds;
        std::printf("round %d: engine %.3f s, xargs %.3f s\n", round + 1, engine.wallSeconds, xargsWall.back());
    }
    const double engineMedian = bench::Median(engineWall);
    const double xargsMedian = bench::Median(xargsWall);
    std::printf("%d files of 0.1 s audio, %d slots, %d rounds\n", fileCount, slots, rounds);
    std::printf("wall time, median: engine %.3f s, xargs -P %d %.3f s\n", engineMedian, slots, xargsMedian);
    bench::PrintPairedRatio("wall-time ratio engine / xargs:", engineWall, xargsWall);
    // The first share comes from the totals over all rounds; the second is the median of the
    // rounds' own shares.
    std::printf("front end CPU %.3f s of converters' CPU %.3f s: share %.2f %% (median per round %.2f %%)\n", ownCpu,
                childCpu, 100.0 * ownCpu / childCpu, 100.0 * bench::Median(shares));
    std::printf("xargs CPU %.3f s of converters' CPU %.3f s: share %.2f %%\n", xargsOwnCpu, xargsChildCpu,
                100.0 * xargsOwnCpu / xargsChildCpu);
    return 0;
}
