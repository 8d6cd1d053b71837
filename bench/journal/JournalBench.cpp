// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's cost, each measured against an anchor in the same run:
//
//   bench_journal batch [files] [slots] [rounds]   a batch of one-second WAVs through the window-less host,
//                                                  with the journal told of every start, status and end as
//                                                  the main window tells it, and without; paired rounds of
//                                                  alternating order, the median of their ratios
//   bench_journal restore [rows] [rounds]          the main window's start up to its first painted list with
//                                                  a kept list of rows rows, and with an empty one
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise; the journals live in a temporary folder.
#include "bench/common/PairedRatios.h"
#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/ui/ResourceTables.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputListModel.h"
#include "main/input/InputRows.h"
#include "main/journal/JournalWriter.h"
#include "main/journal/ListJournal.h"
#include "main/naming/LocalTime.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/WavPanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// The window-less host with the journal hooked in where the main window's host has it.
class JournalledHost : public HeadlessHost
{
public:
    explicit JournalledHost(ListJournal& journal) : m_journal(journal) {}

    void BatchEnded() override
    {
        m_journal.BatchEnded(State().nStop.load() != 0);
        HeadlessHost::BatchEnded();
    }

protected:
    void RowStatusChanged(InputRows& list, int row) override
    {
        m_journal.RowStatusChanged(row);
        HeadlessHost::RowStatusChanged(list, row);
    }

private:
    ListJournal& m_journal;
};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// One batch over all rows; the seconds it took from the start to its end. With a journal, the journal is told
// as the main window tells it, and its last writes are on the disk before the clock stops.
double RunBatch(InputRows& rows, const QString& outputFolder, ListJournal* journal)
{
    QDir(outputFolder).removeRecursively(); // every round writes its outputs anew
    std::unique_ptr<HeadlessHost> host =
        journal != nullptr ? std::make_unique<JournalledHost>(*journal) : std::make_unique<HeadlessHost>();
    host->State().bAutoClose = 1;
    BatchScheduler scheduler(*host);
    QElapsedTimer clock;
    clock.start();
    START_PARAM start;
    if (!PrepareRun(*host, rows, WavPanel(), &start) || !scheduler.Start(MakeJob(start, rows, *host))) {
        Fail("the batch did not start");
    }
    if (journal != nullptr) {
        journal->BatchStarted(start.command, BatchRows(start, rows), 0);
    }
    if (!host->WaitForBatchEnd(3600 * 1000)) {
        Fail("the batch did not end");
    }
    if (journal != nullptr) {
        journal->Flush();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (host->State().nFinished.load() != rows.Count()) {
        std::fprintf(stderr, "only %d of %d files converted\n", host->State().nFinished.load(), rows.Count());
        std::exit(1);
    }
    return seconds;
}

int BatchBench(int fileCount, int slots, int rounds)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (converter.isEmpty()) {
        Fail("ffmpeg not found");
    }
    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    const QString outputFolder = dir.filePath(QStringLiteral("out"));
    WriteSetting(settings::kConverterPath, converter);
    WriteSetting(settings::kParallel, slots);
    WriteSetting(settings::kWithSound, 0);
    WriteSetting(settings::kOutPath, outputFolder);

    // One second of audio, copied under as many names as there are files.
    QDir(dir.path()).mkpath(QStringLiteral("in"));
    const QString first = dir.filePath(QStringLiteral("in/ton0000.wav"));
    QProcess make;
    make.start(converter,
               {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=1"), first});
    if (!make.waitForFinished(60000) || make.exitCode() != 0) {
        Fail("could not make the input");
    }
    InputRows rows;
    InputListModel model(rows);
    std::vector<std::unique_ptr<EINGABE_DATEN>> records;
    for (int i = 0; i < fileCount; ++i) {
        const QString path = dir.filePath(QStringLiteral("in/ton%1.wav").arg(i, 4, 10, QLatin1Char('0')));
        if (i > 0) {
            std::filesystem::copy_file(first.toStdString(), path.toStdString());
        }
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csInputPath = path;
        row->nSizeKB = SizeInKB(static_cast<std::uint64_t>(QFileInfo(path).size()));
        row->dtModified = FileModifiedDate(path);
        records.push_back(std::move(row));
    }

    ListJournal::OpenResult opened = ListJournal::Open(dir.filePath(QStringLiteral("state/Kestrix")));
    if (!opened.journal) {
        Fail("no journal");
    }
    ListJournal& journal = *opened.journal;
    journal.Attach(model, rows);
    model.AppendRows(std::move(records));

    RunBatch(rows, outputFolder, nullptr); // warms the caches
    std::vector<double> with;
    std::vector<double> without;
    for (int round = 0; round < rounds; ++round) {
        // The order alternates, so that neither side always runs on the caches the other left.
        const bool journalFirst = round % 2 == 1;
        if (journalFirst) {
            with.push_back(RunBatch(rows, outputFolder, &journal));
            without.push_back(RunBatch(rows, outputFolder, nullptr));
        } else {
            without.push_back(RunBatch(rows, outputFolder, nullptr));
            with.push_back(RunBatch(rows, outputFolder, &journal));
        }
        std::printf("round %d: with the journal %.3f s, without %.3f s\n", round + 1, with.back(), without.back());
    }
    std::printf("%d files of 1 s audio, %d slots, %d rounds; the journal wrote %llu snapshots and %llu log writes, "
                "last error %d\n",
                fileCount, slots, rounds, static_cast<unsigned long long>(journal.Writer().SnapshotsWritten()),
                static_cast<unsigned long long>(journal.Writer().LogWritesDone()), journal.Writer().LastError());
    std::printf("wall time, median: with the journal %.3f s, without %.3f s\n", bench::Median(with),
                bench::Median(without));
    bench::PrintPairedRatio("wall-time ratio with / without the journal:", with, without);
    return 0;
}

// The main window's start with the journal of the state folder: until its list is painted.
double TimeStart(const QString& stateHome, int expectedRows)
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome));
    QElapsedTimer clock;
    clock.start();
    double seconds = 0;
    {
        CKestrixDlg dialog;
        dialog.Create();
        QApplication::processEvents(); // the first paint, with the list
        seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (dialog.Rows().Count() != expectedRows) {
            std::fprintf(stderr, "%d rows instead of %d came back\n", dialog.Rows().Count(), expectedRows);
            std::exit(1);
        }
        dialog.DestroyWindow();
    }
    return seconds;
}

int RestoreBench(int rowCount, int rounds)
{
    QTemporaryDir dir;
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& request) { return request.defaultAnswer; });
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));

    // The kept list: rows of a camera's card, all converted by the last batch.
    const QString full = dir.filePath(QStringLiteral("voll"));
    const QString empty = dir.filePath(QStringLiteral("leer"));
    {
        InputRows rows;
        InputListModel model(rows);
        ListJournal::OpenResult opened = ListJournal::Open(full + QStringLiteral("/Kestrix"));
        if (!opened.journal) {
            Fail("no journal");
        }
        opened.journal->Attach(model, rows);
        std::vector<std::unique_ptr<EINGABE_DATEN>> records;
        for (int i = 0; i < rowCount; ++i) {
            auto row = std::make_unique<EINGABE_DATEN>();
            row->csInputPath = QStringLiteral("/media/anna/Karte/AVCHD/BDMV/STREAM/%1.MTS").arg(i, 5, 10, QChar(u'0'));
            row->nSizeKB = 1000 + (i * 7919) % 500000;
            row->dtModified = DateTime::FromDays(45000.25 + i / 1440.0);
            row->csOutputPath = QStringLiteral("/home/anna/Videos/Urlaub 2024/%1.mp4").arg(i, 5, 10, QChar(u'0'));
            row->csStatus = QStringLiteral("Fertig");
            records.push_back(std::move(row));
        }
        model.AppendRows(std::move(records));
        opened.journal->Flush();
    }

    TimeStart(empty, 0); // warms fonts, styles and caches
    TimeStart(full, rowCount);
    std::vector<double> withList;
    std::vector<double> withoutList;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 1) {
            withList.push_back(TimeStart(full, rowCount));
            withoutList.push_back(TimeStart(empty, 0));
        } else {
            withoutList.push_back(TimeStart(empty, 0));
            withList.push_back(TimeStart(full, rowCount));
        }
        std::printf("round %d: start with %d kept rows %.3f s, with an empty list %.3f s\n", round + 1, rowCount,
                    withList.back(), withoutList.back());
    }
    std::vector<double> differences;
    for (std::size_t i = 0; i < withList.size(); ++i) {
        differences.push_back(withList[i] - withoutList[i]);
    }
    const auto [low, high] = std::minmax_element(differences.begin(), differences.end());
    std::printf("start to the painted list, median: %d kept rows %.3f s, empty list %.3f s\n", rowCount,
                bench::Median(withList), bench::Median(withoutList));
    std::printf("the kept list's extra start time: %.3f s (min %.3f, max %.3f, %zu paired rounds)\n",
                bench::Median(differences), *low, *high, differences.size());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::InstallStringTable(MainStringTable());
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("batch");
    const auto number = [argc, argv](int index, int fallback) {
        return argc > index ? std::max(1, QString::fromLocal8Bit(argv[index]).toInt()) : fallback;
    };
    if (mode == QLatin1String("restore")) {
        return RestoreBench(number(2, 10000), number(3, 5));
    }
    return BatchBench(number(2, 2000), std::clamp(number(3, 10), 1, 10), number(4, 5));
}
