// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A converter run that floods its output window, measured as a user would feel it: the converter's own wall
// time with the window open against the same command with its output sent to /dev/null (both timed by the
// same small wrapper around the converter), the time until the run has ended ("Fertig", every line shown),
// the lines per second the window takes, and how late the window answers input (a wheel turn over its text)
// during the flood.
//
// Three converters: a flood converter printing ffmpeg-like lines of about 55 bytes (progress lines ended by a
// carriage return among them), the same printing short lines, both as fast as they can, and the real ffmpeg
// with "-loglevel debug" converting a short clip made at the start. Each is run in several rounds; a round
// runs the converter each way once, and every ratio is the median of the rounds' own ratios (min and max).
#include "bench/common/PairedRatios.h"
#include "common/platform/ChildProcess.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "common/ui/ResourceTables.h"
#include "main/engine/run/CStartProg.h"
#include "main/engine/run/THREAD_PARAM.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/OutputWindowSink.h"
#include "main/ui/WindowHost.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A host that keeps the last output window it opened.
class RecordingHost : public WindowHost
{
public:
    using WindowHost::WindowHost;

    std::shared_ptr<IOutputSink> CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                    bool conversionRun) override
    {
        m_pLast = WindowHost::CreateOutputWindow(run, conversionRun);
        return m_pLast;
    }

    CDlgOutput* LastWindow() const
    {
        const auto* sink = dynamic_cast<const OutputWindowSink*>(m_pLast.get());
        return sink == nullptr ? nullptr : sink->Window();
    }
    void Forget() { m_pLast.reset(); }

private:
    std::shared_ptr<IOutputSink> m_pLast;
};

// An input event as the window system would deliver it, stamped when it was sent.
class ProbeEvent : public QEvent
{
public:
    static QEvent::Type Kind()
    {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }
    ProbeEvent() : QEvent(Kind()), sent(Clock::now()) {}
    Clock::time_point sent;
};

// Turns each probe into a wheel turn over the text view and notes how late it came.
class ProbeReceiver : public QObject
{
public:
    explicit ProbeReceiver(std::vector<double>* pLatencies) : m_pLatencies(pLatencies) {}
    QWidget* pTarget = nullptr;

protected:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() != ProbeEvent::Kind()) {
            return QObject::event(pEvent);
        }
        if (pTarget != nullptr) {
            const QPointF pos(5, 5);
            QWheelEvent wheel(pos, pTarget->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(pTarget, &wheel);
        }
        const auto sent = static_cast<ProbeEvent*>(pEvent)->sent;
        m_pLatencies->push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        return true;
    }

private:
    std::vector<double>* m_pLatencies;
};

struct Measurement
{
    double converterSeconds = 0; // the converter alone
    double wallSeconds = 0;      // until the run has ended
    int lines = 0;
    std::vector<double> latenciesMs;
};

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// The command behind the timing wrapper, which writes the converter's own wall time into timeFile.
QStringList Timed(const QString& timeFile, const QStringList& command)
{
    return QStringList{QStringLiteral(KESTRIX_TIMED_RUN), timeFile} + command;
}

double ReadTime(const QString& timeFile)
{
    QFile file(timeFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no time in %s\n", qPrintable(timeFile));
        std::exit(1);
    }
    return file.readAll().trimmed().toDouble();
}

double ToNull(const QString& timeFile, const QStringList& command)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    const QStringList timed = Timed(timeFile, command);
    process.start(timed.first(), timed.mid(1));
    process.waitForFinished(-1);
    return ReadTime(timeFile);
}

// The same pipe as the runner's, read as fast as it goes and thrown away: what the pipe itself costs the
// converter, apart from any window.
double ToPlainReader(const QString& timeFile, const QStringList& command)
{
    platform::ChildProcess child;
    child.OpenPipe();
    child.Start(Timed(timeFile, command));
    child.CloseWriteEnd();
    char buffer[4095];
    bool ended = false;
    while (!ended) {
        child.Read(buffer, sizeof buffer, &ended);
    }
    while (child.TryReap() == platform::ChildProcess::Exit::Running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ReadTime(timeFile);
}

Measurement ThroughWindow(RecordingHost& host, const QString& timeFile, const QStringList& command)
{
    auto run = std::make_shared<THREAD_PARAM>();
    run->command.arguments = Timed(timeFile, command);
    run->command.csDisplay = u'"' + command.join(QStringLiteral("\" \"")) + u'"';
    run->command.csTitle = QStringLiteral("Flut");
    run->pMainDlg = &host;

    Measurement result;
    ProbeReceiver receiver(&result.latenciesMs);
    std::atomic<bool> done{false};
    std::atomic<bool> windowOpen{false};

    QElapsedTimer timer;
    timer.start();
    // Done when the run's end has been handled: the window has taken every line by then.
    std::thread worker([&run, &done]() {
        CStartProg runner;
        runner.Run(run, CStartProg::Mode::Conversion, [&done](bool) { done = true; });
    });
    // Input arrives every 20 ms while the converter runs, as from a user scrolling the window.
    std::thread user([&receiver, &done, &windowOpen]() {
        while (!done.load()) {
            if (windowOpen.load()) {
                QCoreApplication::postEvent(&receiver, new ProbeEvent);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    while (!done.load()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (receiver.pTarget == nullptr && host.LastWindow() != nullptr) {
            receiver.pTarget = host.LastWindow()->GetTextCtrl().GetTextArea();
            windowOpen = true;
        }
    }
    result.wallSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    result.converterSeconds = ReadTime(timeFile);
    worker.join();
    user.join();
    QCoreApplication::removePostedEvents(&receiver);

    if (CDlgOutput* window = host.LastWindow()) {
        result.lines = window->GetTextCtrl().GetLineCount();
        window->OnCloseRequest();
    }
    host.Forget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return result;
}

void Compare(RecordingHost& host, const char* name, const QStringList& command, int rounds)
{
    QTemporaryDir folder;
    const QString timeFile = folder.filePath(QStringLiteral("time"));
    std::vector<double> converter;
    std::vector<double> run;
    std::vector<double> null;
    std::vector<double> plain;
    std::vector<double> linesPerSecond;
    std::vector<double> latencies;
    int lines = 0;
    for (int round = 0; round < rounds; ++round) {
        // The three runs of a round in turn, every other round the other way round, so that neither side of a
        // ratio always runs first.
        const auto throughWindow = [&]() {
            Measurement measured = ThroughWindow(host, timeFile, command);
            converter.push_back(measured.converterSeconds);
            run.push_back(measured.wallSeconds);
            lines = measured.lines;
            linesPerSecond.push_back(measured.lines / measured.wallSeconds);
            latencies.insert(latencies.end(), measured.latenciesMs.begin(), measured.latenciesMs.end());
        };
        if (round % 2 == 0) {
            null.push_back(ToNull(timeFile, command));
            plain.push_back(ToPlainReader(timeFile, command));
            throughWindow();
        } else {
            throughWindow();
            plain.push_back(ToPlainReader(timeFile, command));
            null.push_back(ToNull(timeFile, command));
        }
    }
    std::printf("%s (%d rounds)\n", name, rounds);
    std::printf("  lines shown:                    %d\n", lines);
    std::printf("  converter wall, window open:    %.3f s (median)\n", bench::Median(converter));
    std::printf("  converter wall, to /dev/null:   %.3f s\n", bench::Median(null));
    std::printf("  converter wall, pipe read away: %.3f s (the pipe alone)\n", bench::Median(plain));
    bench::PrintPairedRatio("  ratio window / dev/null:       ", converter, null);
    bench::PrintPairedRatio("  ratio window / pipe read away: ", converter, plain);
    std::printf("  run until \"Fertig\":             %.3f s\n", bench::Median(run));
    std::printf("  lines per second (window):      %.0f\n", bench::Median(linesPerSecond));
    std::printf("  input answered after:           median %.1f ms, 99%% %.1f ms, max %.1f ms (%zu wheel turns)\n",
                bench::Median(latencies), Percentile(latencies, 0.99), Percentile(latencies, 1.0), latencies.size());
}

bool MakeClip(const QString& path)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("/usr/bin/ffmpeg"),
                  {QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc=d=2:s=320x240:r=25"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                   QStringLiteral("-i"), QStringLiteral("sine=d=2"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                   QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), path});
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Kestrix"));
    mainWindow.resize(900, 540);
    mainWindow.show();
    RecordingHost host(&mainWindow);
    host.State().bAutoClose = 0;

    Compare(host, "flood converter, ffmpeg-like lines of 55 bytes (progress lines ended by a carriage return)",
            {QStringLiteral(KESTRIX_FLOOD_CONVERTER), QString::number(lines), QStringLiteral("long")}, rounds);
    Compare(host, "flood converter, short lines of 13 bytes",
            {QStringLiteral(KESTRIX_FLOOD_CONVERTER), QString::number(lines), QStringLiteral("short")}, rounds);

    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("clip.mkv"));
    if (!MakeClip(clip)) {
        std::fprintf(stderr, "no clip: is /usr/bin/ffmpeg installed?\n");
        return 1;
    }
    Compare(host, "ffmpeg -loglevel debug, 2 s clip",
            {QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
             QStringLiteral("debug"), QStringLiteral("-i"), clip, QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
             QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), folder.filePath(QStringLiteral("out.mkv"))},
            rounds);
    return 0;
}
