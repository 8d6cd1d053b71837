// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast today's software profiles convert beside H.264: a 1080p clip made by the converter's own test
// source, converted by each profile's real command line (as the argument builder composes it), in turn within
// each round. Prints each profile's median frames per second and its speed as a share of H.264's (the median
// of the rounds' own ratios, with min and max).
//
//   bench_formats [frames] [rounds] [converter]     defaults: 100 frames (4 s at 25/s), 3 rounds, /usr/bin/ffmpeg
#include "bench/common/PairedRatios.h"
#include "common/platform/StringTable.h"
#include "main/engine/command/ArgumentBuilder.h"
#include "main/engine/command/ConverterCommand.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/PanelValues.h"
#include "resources/strings/MainStrings.h"
#include "tests/support/FilledPanelValues.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Contender
{
    const char* label;
    const char16_t* profile; // a built-in profile's name
    bool fast;               // "Schnelle Konvertierung" checked
    std::vector<double> fps;
};

const CODECS_DATEN* FindProfile(const char16_t* name)
{
    for (const CODECS_DATEN& record : AllBuiltinProfiles()) {
        if (TextOf(record.szName) == QStringView(name)) {
            return &record;
        }
    }
    return nullptr;
}

// Frames per second of one conversion, counted from the start of the converter to its end; 0 when it failed.
double Convert(const QString& converter, const Contender& contender, const QString& clip, const QString& folder,
               int frames)
{
    const CODECS_DATEN* record = FindProfile(contender.profile);
    if (record == nullptr) {
        return 0;
    }
    PanelValues values = FilledPanelValues(*record);
    values.bSchnell = contender.fast;
    BatchCommand batch = BuildArguments(values, 0).command;
    batch.csConverterPath = converter;
    const QString output = folder + QStringLiteral("/out.") + TextOf(record->szExt);
    const ConverterCommand command = ComposeCommandLine(batch, clip, output);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(command.arguments.front(), command.arguments.mid(1));
    process.waitForFinished(-1);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const bool ok =
        process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && QFileInfo(output).size() > 0;
    return ok && seconds > 0 ? frames / seconds : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::InstallStringTable(MainStringTable());
    const int frames = argc > 1 ? std::max(25, std::atoi(argv[1])) : 100;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const QString converter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("/usr/bin/ffmpeg");

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip1080.mkv"));
    // A moving test picture and a tone, kept nearly lossless so that decoding it costs little.
    QProcess make;
    make.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    make.start(converter, {QStringLiteral("-hide_banner"),
                           QStringLiteral("-v"),
                           QStringLiteral("error"),
                           QStringLiteral("-f"),
                           QStringLiteral("lavfi"),
                           QStringLiteral("-i"),
                           QStringLiteral("testsrc2=size=1920x1080:rate=25"),
                           QStringLiteral("-f"),
                           QStringLiteral("lavfi"),
                           QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:sample_rate=48000"),
                           QStringLiteral("-frames:v"),
                           QString::number(frames),
                           QStringLiteral("-shortest"),
                           QStringLiteral("-c:v"),
                           QStringLiteral("libx264"),
                           QStringLiteral("-preset"),
                           QStringLiteral("ultrafast"),
                           QStringLiteral("-crf"),
                           QStringLiteral("10"),
                           QStringLiteral("-c:a"),
                           QStringLiteral("flac"),
                           clip});
    make.waitForFinished(-1);
    if (make.exitCode() != 0 || !QFileInfo::exists(clip)) {
        std::fprintf(stderr, "the test clip could not be made with %s\n", qPrintable(converter));
        return 1;
    }

    std::vector<Contender> contenders = {
        {"H.264 (x264, anchor)", u"MP4 1920x1080 für Internet gross (16000 kBit, 25 fps) Ex", false, {}},
        {"H.265 (x265)", u"MP4 H.265 1920x1080 konstante Qualität (CRF=28)", false, {}},
        {"H.265 (x265) schnell", u"MP4 H.265 1920x1080 konstante Qualität (CRF=28)", true, {}},
        {"AV1 (SVT-AV1)", u"MKV AV1 1920x1080 konstante Qualität (CRF=35)", false, {}},
        {"AV1 (SVT-AV1) schnell", u"MKV AV1 1920x1080 konstante Qualität (CRF=35)", true, {}},
    };
    std::printf("%d frames of 1920x1080, %d rounds, %s\n", frames, rounds, qPrintable(converter));
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with another contender, so that none always runs first or last.
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            Contender& contender = contenders[(k + static_cast<std::size_t>(round)) % contenders.size()];
            contender.fps.push_back(Convert(converter, contender, clip, dir.path(), frames));
            std::printf("  round %d  %-24s %6.2f fps\n", round + 1, contender.label, contender.fps.back());
            std::fflush(stdout);
        }
    }
    std::printf("\nmedian frames per second\n");
    for (const Contender& contender : contenders) {
        std::printf("  %-24s %6.2f\n", contender.label, bench::Median(contender.fps));
    }
    std::printf("\nspeed as a share of H.264's (fps / fps of H.264 in the same round)\n");
    for (std::size_t k = 1; k < contenders.size(); ++k) {
        const std::string label = std::string("  ") + contenders[k].label;
        bench::PrintPairedRatio(label.c_str(), contenders[k].fps, contenders[0].fps);
    }
    return 0;
}
