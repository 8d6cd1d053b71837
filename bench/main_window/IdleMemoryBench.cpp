// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/main_window/IdleMemoryBench.h"

#include "bench/common/PairedRatios.h"
#include "bench/main_window/FirstPaint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What a process holds, in KiB.
struct Footprint
{
    // Resident memory of the process, from the VmRSS line of /proc/<pid>/status.
    double rssKiB = 0;
    // Proportional share from smaps_rollup: each shared page counts divided among the processes
    // that map it.
    double pssKiB = 0;
    double privateKiB = 0;
};

// The value of a "Name:   1234 kB" line of a /proc file, 0 when missing.
double ProcField(const QByteArray& text, const char* name)
{
    // The colon is part of the key, so "Pss" matches only the "Pss:" line and not lines such as
    // "Pss_Anon:" that start with the same letters.
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(key)) {
            // For "VmRSS:\t  51234 kB" the text after the key trims to "51234 kB", its first word
            // is "51234" and the result is 51234.
            return line.mid(key.size()).trimmed().split(' ').first().toDouble();
        }
    }
    return 0;
}

QByteArray ReadProcFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    // An unreadable file, for example because the process has already ended, yields empty text, so
    // every field read from it is 0.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Footprint ReadFootprint(qint64 pid)
{
    Footprint footprint;
    footprint.rssKiB = ProcField(ReadProcFile(pid, "status"), "VmRSS");
    const QByteArray rollup = ReadProcFile(pid, "smaps_rollup");
    footprint.pssKiB = ProcField(rollup, "Pss");
    // Private memory is the clean and dirty private pages added together, the pages that no other
    // process shares.
    footprint.privateKiB = ProcField(rollup, "Private_Clean") + ProcField(rollup, "Private_Dirty");
    return footprint;
}

// Settled: the resident size has moved by no more than this over the last second.
constexpr double kSettledKiB = 64;
// Ten samples taken 100 ms apart make up the last second that kSettledKiB is checked over.
constexpr int kSampleMs = 100;
constexpr int kSettledSamples = 10;

struct Program
{
    const char* name;
    QString file;
    QStringList arguments;
    bool waitsForPaintTag; // the installed program says nothing: it is read once its memory has settled
    std::vector<Footprint> rounds;
};

// Starts the program, waits for its paint and for its memory to settle, reads it and ends the program.
bool MeasureOnce(Program& program, const QProcessEnvironment& environment)
{
    // Each program starts with the prepared environment, and its stderr goes straight to this
    // benchmark's stderr.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program.file, program.arguments);
    if (!process.waitForStarted(10000)) {
        std::fprintf(stderr, "%s did not start\n", program.name);
        return false;
    }
    // Kills the child before returning false, so a failed measurement leaves no program running.
    const auto fail = [&](const char* why) {
        std::fprintf(stderr, "%s: %s\n", program.name, why);
        process.kill();
        process.waitForFinished(5000);
        return false;
    };
    QElapsedTimer timer;
    timer.start();
    if (program.waitsForPaintTag) {
        QByteArray output;
        // Output builds up across reads because the tag may arrive split over two of them; the
        // wait gives up after 60 s or once the child stops.
        while (!output.contains(kPaintedTag)) {
            if (process.state() != QProcess::Running || timer.elapsed() > 60000) {
                return fail("no paint");
            }
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
        }
    }
    std::vector<double> samples;
    while (true) {
        QThread::msleep(kSampleMs);
        if (process.state() != QProcess::Running) {
            return fail("ended before it settled");
        }
        samples.push_back(ReadFootprint(process.processId()).rssKiB);
        // Only the last ten samples count: for example 50000 to 50040 KiB spans 40, which is
        // within 64, so sampling stops. The timer also counts the wait for the paint, so 30 s in
        // all ends the wait even if memory still moves.
        if (samples.size() >= kSettledSamples) {
            const auto [low, high] = std::minmax_element(samples.end() - kSettledSamples, samples.end());
            if (*high - *low <= kSettledKiB || timer.elapsed() > 30000) {
                break;
            }
        }
    }
    // After settling, one more full read gives all three values, and this round's entry is stored.
    program.rounds.push_back(ReadFootprint(process.processId()));
    // The program is killed rather than asked to quit, so it gets no chance to clean up after
    // itself.
    process.kill();
    process.waitForFinished(5000);
    return true;
}

std::vector<double> Pick(const std::vector<Footprint>& rounds, double Footprint::*field)
{
    std::vector<double> values;
    for (const Footprint& footprint : rounds) {
        // Converts KiB to MiB through the chosen member, for example 51200 KiB becomes 50.0.
        values.push_back(footprint.*field / 1024.0);
    }
    return values;
}

} // namespace

int IdleMemoryBench(const QString& self, const QString& kestrixProgram, int rounds)
{
    // bench_bare_window is looked for in the same folder as this program.
    const QString bareProgram = QFileInfo(self).dir().filePath(QStringLiteral("bench_bare_window"));
    const QString idle = QStringLiteral("idle");
    std::vector<Program> programs = {
        {"bare Qt window", bareProgram, {idle}, true, {}},
        {"bare Qt window with one label", bareProgram, {QStringLiteral("label"), idle}, true, {}},
        {"bare window with the main program's libraries", self, {QStringLiteral("child-bare"), idle}, true, {}},
        {"main window (started by the benchmark)", self, {QStringLiteral("child-main"), idle}, true, {}},
    };
    if (QFileInfo::exists(kestrixProgram)) {
        programs.push_back({"the program Kestrix", kestrixProgram, {}, false, {}});
    } else {
        std::printf("(no program at %s: measured without it)\n", qPrintable(kestrixProgram));
    }

    // Every program sees a fresh home with empty settings; the converter is found on PATH as on a desktop.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    // Temporary files too: a program ended from outside leaves them behind.
    QDir(home.path()).mkpath(QStringLiteral("tmp"));
    environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    environment.remove(QStringLiteral("APPDATA"));
    environment.remove(QStringLiteral("U3_APP_DATA_PATH"));
    // With no launch moment handed over, FirstPaint prints no first-paint line, and idle children
    // print only kPaintedTag.
    environment.remove(QString::fromLatin1(kLaunchedAtVariable));

    for (int round = 0; round < rounds; ++round) {
        // Alternating order, so that what one start leaves in the machine's caches favours no program.
        std::vector<Program*> order;
        for (Program& program : programs) {
            order.push_back(&program);
        }
        // Even rounds run in listed order; odd rounds run reversed, with the installed program,
        // when present, going first.
        if (round % 2 != 0) {
            std::reverse(order.begin(), order.end());
        }
        for (Program* program : order) {
            // A single failed measurement ends the whole benchmark with exit code 1, and nothing
            // is printed for the earlier rounds.
            if (!MeasureOnce(*program, environment)) {
                return 1;
            }
        }
    }

    std::printf("idle memory after the first paint (settled), median of %d rounds: resident / proportional / private\n",
                rounds);
    for (const Program& program : programs) {
        std::printf("  %-48s %6.1f MiB / %6.1f MiB / %6.1f MiB\n", program.name,
                    bench::Median(Pick(program.rounds, &Footprint::rssKiB)),
                    bench::Median(Pick(program.rounds, &Footprint::pssKiB)),
                    bench::Median(Pick(program.rounds, &Footprint::privateKiB)));
    }
    // Each program is measured once per round, so entry i of every rounds vector belongs to the
    // same round and the ratios pair up. The anchor is the window with one label, so ratios start
    // at index 2 and the bare window without a label gets none.
    const Program& anchor = programs[1];
    for (std::size_t i = 2; i < programs.size(); ++i) {
        const std::string prefix = std::string(programs[i].name) + " / bare window with one label,";
        bench::PrintPairedRatio((prefix + " resident:").c_str(), Pick(programs[i].rounds, &Footprint::rssKiB),
                                Pick(anchor.rounds, &Footprint::rssKiB));
        bench::PrintPairedRatio((prefix + " proportional:").c_str(), Pick(programs[i].rounds, &Footprint::pssKiB),
                                Pick(anchor.rounds, &Footprint::pssKiB));
        bench::PrintPairedRatio((prefix + " private:").c_str(), Pick(programs[i].rounds, &Footprint::privateKiB),
                                Pick(anchor.rounds, &Footprint::privateKiB));
    }
    return 0;
}
