// How long the output names take: all rows at once (before every start and after every change of profile,
// correction or settings) and one row at a time (each file that joins the list), both on the UI thread.
#include "main/engine/run/OutputNames.h"
#include "main/input/InputRows.h"
#include "main/naming/NamingSettings.h"
#include "main/settings/AppSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rowCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;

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

    InputRows rows;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rowCount; ++i) {
        auto row = std::make_unique<EINGABE_DATEN>();
        row->csInputPath =
            QStringLiteral("/home/nutzer/Videos/Karte/AVCHD/BDMV/STREAM/%1.MTS").arg(i, 5, 10, QChar(u'0'));
        row->nSizeKB = 1;
        row->dtModified = FromFields(2024, 5, 12, 10, 0, 0);
        const int index = rows.Append(std::move(row));
        UpdateOutputNames(rows, index, 0, false, panel);
    }
    const qint64 addingMs = timer.elapsed();

    timer.restart();
    UpdateOutputNames(rows, 0, 3600, false, panel);
    const qint64 allMs = timer.elapsed();

    std::printf("%d rows added one by one: %lld ms (%.1f us per row)\n", rowCount, static_cast<long long>(addingMs),
                1000.0 * static_cast<double>(addingMs) / rowCount);
    std::printf("all %d rows recomputed at once: %lld ms\n", rowCount, static_cast<long long>(allMs));
    std::printf("last path: %s\n", qPrintable(rows.Row(rowCount - 1).csOutputPath));
    return 0;
}
