// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast console text gets through: one line without line end of 8, 16 and 64 MB fed to the output parser
// in the runner's 4095-character pieces (the time must grow in proportion to the size), and a flood of short
// lines through the runner into a window-less host, against reading the same program's output directly.
#include "common/platform/StringTable.h"
#include "main/engine/output/LineSink.h"
#include "main/engine/output/OutputParser.h"
#include "main/engine/run/CStartProg.h"
#include "main/input/InputRows.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/HeadlessHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace {

class CountingLines : public ILineSink
{
public:
    void AppendLine(const QString& line) override { characters += line.size(); }
    void ScrollToEnd() override {}

    qsizetype characters = 0;
};

double SecondsFor(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void LongLines()
{
    const QString piece(4095, u'x');
    for (const int megabytes : {8, 16, 64}) {
        CountingLines sink;
        OutputParser parser(&sink);
        const qsizetype pieces = qsizetype(megabytes) * 1024 * 1024 / piece.size();
        const double seconds = SecondsFor([&]() {
            for (qsizetype k = 0; k < pieces; ++k) {
                parser.OnOutputText(piece);
            }
            parser.OnOutputText(QStringLiteral("\n"));
        });
        std::printf("one line of %d MB in 4095-character pieces: %.3f s (%lld characters shown)\n", megabytes, seconds,
                    static_cast<long long>(sink.characters));
    }
}

void Flood(int megabytes)
{
    const QString seq = QStandardPaths::findExecutable(QStringLiteral("seq"));
    // "Zeile 00000001\n": 15 bytes a line.
    const QString count = QString::number(qint64(megabytes) * 1024 * 1024 / 15);
    const QStringList arguments{seq, QStringLiteral("-f"), QStringLiteral("Zeile %08g"), QStringLiteral("1"), count};

    const double direct = SecondsFor([&]() {
        platform::ChildProcess child;
        child.OpenPipe();
        child.Start(arguments);
        child.CloseWriteEnd();
        char buffer[4095];
        bool ended = false;
        while (!ended) {
            child.Read(buffer, sizeof buffer, &ended);
        }
    });

    HeadlessHost host;
    InputRows rows;
    rows.Append(std::make_unique<EINGABE_DATEN>());
    auto run = std::make_shared<THREAD_PARAM>();
    run->command.arguments = arguments;
    run->command.csDisplay = arguments.join(u' ');
    run->pList = &rows;
    run->nRow = 0;
    run->pMainDlg = &host;
    const double throughRunner = SecondsFor([&]() {
        // Until the run's end has been handled: the window has taken every line by then.
        const auto ended = std::make_shared<bool>(false);
        std::thread worker([&]() {
            CStartProg runner;
            runner.Run(run, CStartProg::Mode::Conversion, [ended](bool) { *ended = true; });
        });
        host.ProcessEventsUntil([&]() { return *ended; }, 600000);
        worker.join();
    });
    const qsizetype lines = host.Windows().empty() ? 0 : host.Windows().front()->Lines().size();
    std::printf("%d MB of short lines: through the runner %.3f s (%.1f MB/s, %lld lines shown), read directly "
                "%.3f s\n",
                megabytes, throughRunner, megabytes / throughRunner, static_cast<long long>(lines), direct);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    platform::InstallStringTable(MainStringTable());
    LongLines();
    Flood(argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20);
    return 0;
}
