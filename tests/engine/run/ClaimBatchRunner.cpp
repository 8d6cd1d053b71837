// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One batch of the engine in a program of its own, without any window, as a second Kestrix would run it:
//   claim_batch_runner <settings folder> <converter> <slots> <output folder> <input>...
// Each input is converted to "<output folder>/<base name>.mp4". Prints for every row "row<TAB>output<TAB>status",
// and for a row that did not end "Fertig" the line of its window that names its output, "text<TAB>line".
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/input/InputRows.h"
#include "main/naming/LocalTime.h"
#include "main/settings/AppSettings.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/HeadlessHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 6) {
        std::fputs("claim_batch_runner <settings folder> <converter> <slots> <output folder> <input>...\n", stderr);
        return 2;
    }
    platform::InstallStringTable(MainStringTable());
    SetSettingsFilePath(QDir(arguments[1]).filePath(QStringLiteral("Kestrix.ini")));
    WriteSetting(settings::kParallel, arguments[3].toInt());

    HeadlessHost host;
    InputRows rows;
    for (const QString& input : arguments.mid(5)) {
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csInputPath = input;
        row->nSizeKB = SizeInKB(static_cast<std::uint64_t>(QFileInfo(input).size()));
        row->dtModified = FileModifiedDate(input);
        row->csOutputPath = QDir(arguments[4]).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".mp4"));
        rows.Append(std::move(row));
    }
    START_PARAM start;
    start.command.csConverterPath = arguments[2];
    start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y -c:v mpeg4 -c:a aac"));
    BatchScheduler scheduler(host);
    if (!scheduler.Start(MakeJob(start, rows, host)) || !host.WaitForBatchEnd(170000)) {
        return 1;
    }
    QString report;
    for (int row = 0; row < rows.Count(); ++row) {
        const EINGABE_DATEN& record = rows.Row(row);
        report += QStringLiteral("row\t%1\t%2\n").arg(record.csOutputPath, record.csStatus);
        if (record.csStatus == QLatin1String("Fertig")) {
            continue;
        }
        for (const auto& window : host.Windows()) {
            if (window->Row() != row) {
                continue;
            }
            for (const QString& line : window->Lines()) {
                if (line.contains(record.csOutputPath) && !line.startsWith(u'"')) {
                    report += QStringLiteral("text\t%1\n").arg(line);
                }
            }
        }
    }
    std::fputs(report.toUtf8().constData(), stdout);
    return 0;
}
