// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the output names take: all rows at once (before every start and after every change of profile,
// correction or settings) and one row at a time (each file that joins the list), both on the UI thread.
//
// Row by row is compared with an anchor run in the same round: the same rows named from naming settings
// held in memory (read once before the loop), so the ratio shows what reading the settings costs per row.
// The two runs of a round alternate in order; the ratio printed is the median of the rounds' ratios.
//
// A second figure: one key read from a settings file of 50 MB, the first read and the reads after it.
#include "main/engine/run/OutputNames.h"
#include "main/input/InputRows.h"
#include "main/naming/NamingSettings.h"
#include "main/naming/OutputPath.h"
#include "main/settings/AppSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::unique_ptr<EINGABE_DATEN> MakeRow(int i)
{
    auto row = std::make_unique<EINGABE_DATEN>();
    row->csInputPath = QStringLiteral("/home/nutzer/Videos/Karte/AVCHD/BDMV/STREAM/%1.MTS").arg(i, 5, 10, QChar(u'0'));
    row->nSizeKB = 1;
    row->dtModified = FromFields(2024, 5, 12, 10, 0, 0);
    return row;
}

// Each file that joins the list is named at once, reading the naming settings for it.
double AddRowByRow(int rowCount, const PanelValues& panel, QString* lastPath)
{
    InputRows rows;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rowCount; ++i) {
        const int index = rows.Append(MakeRow(i));
        UpdateOutputNames(rows, index, 0, false, panel);
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    *lastPath = rows.Row(rowCount - 1).csOutputPath;
    return ms;
}

// The anchor: the same rows named from settings already in memory.
double AddRowByRowFromMemory(int rowCount, const PanelValues& panel, QString* lastPath)
{
    InputRows rows;
    QElapsedTimer timer;
    timer.start();
    const NamingSettings naming = ReadNamingSettings();
    const ProfileOutput profile = ProfileOutputFromPanel(panel);
    for (int i = 0; i < rowCount; ++i) {
        const int index = rows.Append(MakeRow(i));
        EINGABE_DATEN& record = rows.Row(index);
        record.csOutputPath = ComposeOutputPath(naming, profile, false, record.csInputPath, record.dtModified, 0);
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    *lastPath = rows.Row(rowCount - 1).csOutputPath;
    return ms;
}

void MeasureLargeSettingsFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("Gross.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return;
        }
        QByteArray block;
        for (int i = 0; i < 20000; ++i) {
            block += "Schluessel" + QByteArray::number(i) + "=ein Wert, wie ihn ein anderes Programm hinterliess\n";
        }
        file.write("[Andere]\n");
        for (qint64 written = 0; written < 50LL * 1000 * 1000; written += block.size()) {
            file.write(block);
        }
        file.write("[FFMPEG]\nParallel=4\n");
    }
    SetSettingsFilePath(path);
    QElapsedTimer timer;
    timer.start();
    const int first = GetProfileInt(u"FFMPEG", u"Parallel", 2);
    const double firstMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::vector<double> later;
    for (int i = 0; i < 9; ++i) {
        timer.restart();
        GetProfileInt(u"FFMPEG", u"Parallel", 2);
        later.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("50 MB settings file: first read %.1f ms, later reads median %.3f ms (min %.3f, max %.3f), value %d\n",
                firstMs, Median(later), *std::min_element(later.begin(), later.end()),
                *std::max_element(later.begin(), later.end()), first);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rowCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 7;

    QTemporaryDir dir;
    SetSettingsFilePath(dir.filePath(QStringLiteral("Kestrix.ini")));
    NamingSettings naming;
    naming.csOutPath = QStringLiteral("/home/nutzer/Videos/Ausgabe");
    naming.rule.nMode = kModeDateName;
    naming.rule.csDateFormat = QStringLiteral("%Y.%m.%d_%H.%M.%S");
    naming.rule.csPostString = QStringLiteral("urlaub");
    WriteNamingSettings(naming);
    // A settings file of realistic size, so that each read parses more than the naming section.
    for (int i = 0; i < 40; ++i) {
        WriteProfileString(u"Andere", QStringLiteral("Schluessel%1").arg(i), QStringLiteral("Wert %1").arg(i));
    }

    PanelValues panel;
    panel.csExt = QStringLiteral("mp4");
    panel.csBreite = QStringLiteral("1920");
    panel.csHoehe = QStringLiteral("1080");
    panel.bVideo = true;
    panel.bAudio = true;

    std::vector<double> rowByRow;
    std::vector<double> anchor;
    std::vector<double> ratios;
    QString lastPath;
    QString anchorPath;
    for (int round = 0; round < rounds; ++round) {
        double measured = 0;
        double fromMemory = 0;
        if (round % 2 == 0) {
            measured = AddRowByRow(rowCount, panel, &lastPath);
            fromMemory = AddRowByRowFromMemory(rowCount, panel, &anchorPath);
        } else {
            fromMemory = AddRowByRowFromMemory(rowCount, panel, &anchorPath);
            measured = AddRowByRow(rowCount, panel, &lastPath);
        }
        rowByRow.push_back(measured);
        anchor.push_back(fromMemory);
        ratios.push_back(measured / fromMemory);
    }

    InputRows rows;
    for (int i = 0; i < rowCount; ++i) {
        rows.Append(MakeRow(i));
    }
    QElapsedTimer timer;
    timer.start();
    UpdateOutputNames(rows, 0, 3600, false, panel);
    const qint64 allMs = timer.elapsed();

    std::printf("%d rows added one by one, %d rounds: median %.1f ms (min %.1f, max %.1f; %.2f us per row)\n", rowCount,
                rounds, Median(rowByRow), *std::min_element(rowByRow.begin(), rowByRow.end()),
                *std::max_element(rowByRow.begin(), rowByRow.end()), 1000.0 * Median(rowByRow) / rowCount);
    std::printf("anchor, the same rows named from settings in memory: median %.1f ms (min %.1f, max %.1f)\n",
                Median(anchor), *std::min_element(anchor.begin(), anchor.end()),
                *std::max_element(anchor.begin(), anchor.end()));
    std::printf("row by row / anchor, median of the rounds' ratios: %.2f (min %.2f, max %.2f)\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::printf("all %d rows recomputed at once: %lld ms\n", rowCount, static_cast<long long>(allMs));
    std::printf("last path: %s%s\n", qPrintable(lastPath), lastPath == anchorPath ? "" : " (differs from the anchor!)");

    MeasureLargeSettingsFile(dir);
    return 0;
}
