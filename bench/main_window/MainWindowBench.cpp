// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with many rows, and its start-up.
//
//   bench_main_window list [rows]      a dropped folder of rows files (default 10000): the time until all
//                                      rows are listed with their output names, sorting by each column, and
//                                      the memory each row takes
//   bench_main_window startup [rounds] start-up to the first painted window: a bare Qt window (a program that
//                                      links Qt Widgets only), the same with one label, this program showing
//                                      the bare window (so with every library the main program links) and this
//                                      program starting the main window as the main program does, in turn
//                                      (default 15 rounds); prints the medians to the first paint and to the
//                                      end of the process, and the median, smallest and largest of the
//                                      per-round ratios of the main window to each of the others
//   bench_main_window memory [rounds] [program]
//                                      idle memory after the first paint (default 7 rounds): the bare window,
//                                      the same with one label, the main window as started here and the
//                                      program (default: Kestrix of this build), see IdleMemoryBench.h
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "bench/common/PairedRatios.h"
#include "bench/main_window/FirstPaint.h"
#include "bench/main_window/IdleMemoryBench.h"
#include "common/platform/StringTable.h"
#include "common/ui/FontConfiguration.h"
#include "common/ui/QtMessageBox.h"
#include "common/ui/ResourceTables.h"
#include "main/input/CompareRows.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CKestrixDlg.h"
#include "main/ui/CNeuListCtrl.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

void InstallProgramResources(const QString& settingsFolder)
{
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    SetSettingsFilePath(settingsFolder + QStringLiteral("/Kestrix.ini"));
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    // The list's journal beside the settings: no list of the user's comes into a measurement, nor one of a
    // measurement into the user's program.
    qputenv("XDG_STATE_HOME", QFile::encodeName(settingsFolder + QStringLiteral("/state")));
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

int ListBench(int rowCount)
{
    QTemporaryDir dir;
    InstallProgramResources(dir.path());
    const QString folder = dir.filePath(QStringLiteral("Karte/AVCHD/BDMV/STREAM"));
    QDir().mkpath(folder);
    for (int i = 0; i < rowCount; ++i) {
        QFile file(folder + QStringLiteral("/%1.MTS").arg(i, 5, 10, QChar(u'0')));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray((i * 7919) % 5000, 'x'));
    }

    CKestrixDlg dialog;
    dialog.Create();
    QApplication::processEvents();

    const std::size_t heapBefore = HeapInUse();
    QElapsedTimer timer;
    timer.start();
    dialog.AddPaths({folder});
    const qint64 listMs = timer.elapsed();
    const std::size_t heapAfter = HeapInUse();
    QApplication::processEvents(); // the first paint of the filled list
    const qint64 paintedMs = timer.elapsed();

    std::printf("%d files dropped as one folder: all listed with output names in %lld ms (painted after %lld ms)\n",
                dialog.Rows().Count(), static_cast<long long>(listMs), static_cast<long long>(paintedMs));
    std::printf("memory per row: %.0f bytes\n",
                static_cast<double>(heapAfter - heapBefore) / std::max(1, dialog.Rows().Count()));

    const char* titles[] = {"Status", "Eingabedatei", "Größe", "Änderungsdatum", "Ausgabedatei"};
    for (int column = 0; column < kInputColumnCount; ++column) {
        for (int click = 0; click < 2; ++click) {
            timer.restart();
            dialog.InputList()->ColumnClicked(column);
            const qint64 sortMs = timer.elapsed();
            std::printf("sort by %s (%s): %lld ms\n", titles[column], click == 0 ? "ascending" : "descending",
                        static_cast<long long>(sortMs));
        }
    }
    std::printf("last output path: %s\n", qPrintable(dialog.Rows().Row(dialog.Rows().Count() - 1).csOutputPath));
    dialog.DestroyWindow();
    return 0;
}

int StartupChild(bool mainWindow, bool stayIdle)
{
    if (!mainWindow) {
        return ShowBareWindowUntilPainted(false, stayIdle);
    }
    FirstPaint watcher(stayIdle);
    QTemporaryDir dir;
    InstallProgramResources(dir.path());
    ui::InstallQtMessageBox();
    ui::FinishFontConfiguration();
    CKestrixDlg dialog;
    dialog.installEventFilter(&watcher);
    dialog.Create();
    return QApplication::exec();
}

// One start of a yardstick or the main window: the milliseconds to its first paint (reported by the child)
// and to the end of its process. False when the child failed.
bool TimeOneStart(const QString& program, const QStringList& arguments, double* paintMs, double* exitMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    environment.insert(QString::fromLatin1(kLaunchedAtVariable), QString::number(SteadyNanoseconds()));
    process.setProcessEnvironment(environment);
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "the start-up child %s failed\n", qPrintable(program));
        return false;
    }
    *exitMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QByteArray output = process.readAllStandardOutput();
    const qsizetype at = output.indexOf(kFirstPaintTag);
    if (at < 0) {
        std::fprintf(stderr, "the start-up child %s reported no paint\n", qPrintable(program));
        return false;
    }
    *paintMs = output.mid(at + qsizetype(std::strlen(kFirstPaintTag))).trimmed().split('\n').first().toDouble();
    return true;
}

int StartupBench(const QString& self, int rounds)
{
    const QString bareProgram = QFileInfo(self).dir().filePath(QStringLiteral("bench_bare_window"));
    struct Start
    {
        const char* name;
        QString program;
        QStringList arguments;
        std::vector<double> paintMs;
        std::vector<double> exitMs;
    };
    Start starts[] = {{"bare Qt window", bareProgram, {}, {}, {}},
                      {"bare Qt window with one label", bareProgram, {QStringLiteral("label")}, {}, {}},
                      {"bare window with the main program's libraries", self, {QStringLiteral("child-bare")}, {}, {}},
                      {"main window", self, {QStringLiteral("child-main")}, {}, {}}};
    // In turn, so that a change in the machine's load touches every kind alike.
    for (int round = 0; round < rounds; ++round) {
        for (Start& start : starts) {
            double paintMs = 0;
            double exitMs = 0;
            if (!TimeOneStart(start.program, start.arguments, &paintMs, &exitMs)) {
                return 1;
            }
            start.paintMs.push_back(paintMs);
            start.exitMs.push_back(exitMs);
        }
    }
    std::printf("start-up, median of %d starts each: to the first paint / to the end of the process\n", rounds);
    for (Start& start : starts) {
        std::printf("  %-48s %6.1f ms / %6.1f ms\n", start.name, bench::Median(start.paintMs),
                    bench::Median(start.exitMs));
    }
    // Each ratio pairs the two starts of one round.
    const Start& mainWindow = starts[3];
    const char* yardsticks[] = {"bare Qt window", "bare Qt window with one label",
                                "bare window with the same libraries"};
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string("main window / ") + yardsticks[i];
        bench::PrintPairedRatio((name + ", to the first paint:").c_str(), mainWindow.paintMs, starts[i].paintMs);
        bench::PrintPairedRatio((name + ", to the end:").c_str(), mainWindow.exitMs, starts[i].exitMs);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The main window starts as the main program starts it.
    if (argc > 1 && std::strcmp(argv[1], "child-main") == 0) {
        ui::StartFontConfiguration();
    }
    QApplication application(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("list");
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (mode == QLatin1String("child-bare") || mode == QLatin1String("child-main")) {
        return StartupChild(mode == QLatin1String("child-main"), argc > 2 && std::strcmp(argv[2], "idle") == 0);
    }
    if (mode == QLatin1String("memory")) {
        const QString self = QCoreApplication::applicationFilePath();
        const QString program = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                         : QFileInfo(self).dir().filePath(QStringLiteral("../../main/Kestrix"));
        return IdleMemoryBench(self, QFileInfo(program).absoluteFilePath(), count > 0 ? count : 7);
    }
    if (mode == QLatin1String("startup")) {
        return StartupBench(QCoreApplication::applicationFilePath(), count > 0 ? count : 15);
    }
    return ListBench(count > 0 ? count : 10000);
}
