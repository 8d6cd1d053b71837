// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cluster batches measured: (1) tiny files in a few slots on this machine against the same batch through the
// one-machine Slurm (scripts/slurm-local.sh), round by round; (2) what the front end spends per running slot
// (threads, memory, CPU) at 10, 100 and 500 slots, against the same front end before the batch.
//
// Part 2 runs the batch as a cluster batch (on-demand output windows, the slot counts only a cluster allows)
// through a stand-in "srun" that runs the converter on this machine: the front end does exactly what it does
// for a cluster, while this machine need not carry 500 Slurm steps. Each slot's converter prints a progress
// line every half second, as ffmpeg does.
#include "common/ui/ResourceTables.h"
#include "main/cluster/ExecutionSettings.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputRows.h"
#include "main/naming/LocalTime.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "main/ui/WindowHost.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/WavPanel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A field of /proc/self/status ("Threads", "VmRSS" in kB).
long StatusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

void AddRows(InputRows& rows, const QStringList& inputs)
{
    rows.Clear();
    for (const QString& path : inputs) {
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csInputPath = path;
        row->nSizeKB = SizeInKB(static_cast<std::uint64_t>(QFileInfo(path).size()));
        row->dtModified = FileModifiedDate(path);
        rows.Append(std::move(row));
    }
}

void UseExecution(bool inCluster, int slots)
{
    ExecutionSettings execution;
    execution.bInCluster = inCluster;
    execution.nClusterParallel = slots;
    execution.nCpusPerRun = 1;
    WriteExecutionSettings(execution);
    WriteSetting(settings::kParallel, std::min(slots, 10));
}

// One batch of the rows through the window-less host; its wall time in seconds.
double RunBatch(InputRows& rows)
{
    HeadlessHost host;
    BatchScheduler scheduler(host);
    QElapsedTimer clock;
    clock.start();
    START_PARAM start;
    if (!PrepareRun(host, rows, WavPanel(), &start) || !scheduler.Start(MakeJob(start, rows, host)) ||
        !host.WaitForBatchEnd(3600 * 1000)) {
        Fail("the batch did not run");
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (host.State().nFinished.load() != rows.Count()) {
        std::fprintf(stderr, "only %d of %d files converted: %s\n", host.State().nFinished.load(), rows.Count(),
                     host.MessageBoxTexts().join(u' ').toLocal8Bit().constData());
        std::exit(1);
    }
    return seconds;
}

struct SlotCost
{
    double threads = 0;
    double rssKB = 0;
    double cpuPercent = 0;
};

// A cluster batch of `slots` rows, each running the tick converter: the front end's figures while all run,
// less its figures before the batch, per slot.
SlotCost MeasureSlots(int slots, const QStringList& inputs, const QString& tickConverter)
{
    UseExecution(true, slots);
    WriteSetting(settings::kConverterPath, tickConverter);
    InputRows rows;
    AddRows(rows, inputs.mid(0, slots));
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    mainWindow.show();
    WindowHost host(&mainWindow);
    QApplication::processEvents();

    const long threadsBefore = StatusField("Threads");
    const long rssBefore = StatusField("VmRSS");
    START_PARAM start;
    start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y"));
    start.command.csConverterPath = tickConverter;
    if (!host.StartBatch(start, rows)) {
        Fail("the slot batch did not start");
    }
    // Until every row runs (its status is "In Arbeit" or a percentage).
    const QDeadlineTimer started(120000);
    for (;;) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        int running = 0;
        for (int row = 0; row < rows.Count(); ++row) {
            running += rows.Row(row).csStatus.isEmpty() ? 0 : 1;
        }
        if (running == rows.Count()) {
            break;
        }
        if (started.hasExpired()) {
            Fail("not every slot started");
        }
    }
    // Five seconds of every slot running.
    const double cpuBefore = CpuSeconds();
    QElapsedTimer window;
    window.start();
    while (window.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    SlotCost cost;
    cost.cpuPercent = (CpuSeconds() - cpuBefore) * 100.0 / (static_cast<double>(window.nsecsElapsed()) / 1e9) / slots;
    cost.threads = static_cast<double>(StatusField("Threads") - threadsBefore) / slots;
    cost.rssKB = static_cast<double>(StatusField("VmRSS") - rssBefore) / slots;
    while (host.IsBatchActive()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    for (int row = 0; row < rows.Count(); ++row) {
        if (rows.Row(row).csStatus != QStringLiteral("Fertig")) {
            std::fprintf(stderr, "row %d ended \"%s\"\n", row, rows.Row(row).csStatus.toLocal8Bit().constData());
            Fail("a slot run did not finish");
        }
    }
    return cost;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // 0 files: only the front end per slot.
    const int fileCount = argc > 1 ? std::max(0, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    const int slots = argc > 2 ? std::clamp(QString::fromLocal8Bit(argv[2]).toInt(), 1, 10) : 8;
    const int rounds = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 3;
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    // The statistic of each batch is answered at once.
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& box) { return box.defaultAnswer; });

    const QString converter = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (converter.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("srun")).isEmpty()) {
        Fail("ffmpeg or srun not found");
    }
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    WriteSetting(settings::kConverterPath, converter);
    WriteSetting(settings::kWithSound, 0);
    WriteSetting(settings::kOutPath, dir.filePath(QStringLiteral("out")));

    const int inputCount = std::max(fileCount, 500);
    const QString first = dir.filePath(QStringLiteral("in/ton0000.wav"));
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    QProcess make;
    make.start(converter, {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=0.1"), first});
    if (!make.waitForFinished(-1) || make.exitCode() != 0) {
        Fail("could not make the input");
    }
    QStringList inputs;
    for (int i = 0; i < inputCount; ++i) {
        const QString path = dir.filePath(QStringLiteral("in/ton%1.wav").arg(i, 4, 10, QLatin1Char('0')));
        if (i > 0) {
            std::filesystem::copy_file(first.toStdString(), path.toStdString());
        }
        inputs.append(path);
    }

    // Part 1: this machine against the one-machine Slurm, alternating, the same files.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%d tiny files (0.1 s of audio to WAV) in %d slots, %d rounds\n", fileCount, slots, rounds);
    std::vector<double> ratios;
    std::vector<double> extras;
    InputRows rows;
    for (int round = 0; round < rounds && fileCount > 0; ++round) {
        AddRows(rows, inputs.mid(0, fileCount));
        UseExecution(false, slots);
        const double local = RunBatch(rows);
        UseExecution(true, slots);
        const double cluster = RunBatch(rows);
        ratios.push_back(cluster / local);
        // Each slot ran fileCount / slots conversions one after another.
        extras.push_back((cluster - local) * slots / fileCount);
        std::printf("  round %d: this machine %.2f s, Slurm %.2f s, ratio %.2f, extra per conversion %.3f s\n",
                    round + 1, local, cluster, cluster / local, extras.back());
    }
    if (!ratios.empty()) {
        std::printf("wall-time ratio Slurm / this machine: median %.2f (min %.2f, max %.2f)\n", Median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
        std::printf("Slurm's extra time per conversion: median %.3f s (min %.3f, max %.3f)\n", Median(extras),
                    *std::min_element(extras.begin(), extras.end()), *std::max_element(extras.begin(), extras.end()));
    }

    // Part 2: the front end per running slot, with a stand-in srun that runs the converter here.
    const QString standIn = dir.filePath(QStringLiteral("bin/srun"));
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    {
        QFile script(standIn);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n# Drops srun's options and runs what follows \"--\".\n"
                     "while [ $# -gt 0 ] && [ \"$1\" != \"--\" ]; do shift; done\nshift\nexec \"$@\"\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", dir.filePath(QStringLiteral("bin")).toLocal8Bit() + ':' + qgetenv("PATH"));
    qputenv("TICK_SECONDS", "20");
    std::printf("front end per running slot (each converter prints a progress line every 0.5 s):\n");
    for (const int slotCount : {10, 100, 500}) {
        const SlotCost cost = MeasureSlots(slotCount, inputs, QStringLiteral(TICK_CONVERTER_PATH));
        std::printf("  %3d slots: %.2f threads, %.0f kB memory, %.3f %% of one CPU per slot\n", slotCount, cost.threads,
                    cost.rssKB, cost.cpuPercent);
    }
    return 0;
}
