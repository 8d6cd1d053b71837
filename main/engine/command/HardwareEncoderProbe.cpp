// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/HardwareEncoderProbe.h"

#include "main/engine/command/HardwareEncoderCache.h"
#include "main/engine/command/HardwareEncoderOptions.h"
#include "main/engine/command/RenderNode.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// How soon a stop (the window closing) ends a run at hand.
constexpr int kStopCheckMs = 25;
constexpr qint64 kMaxListingBytes = 1024 * 1024;

struct Run
{
    bool bSucceeded = false;
    QByteArray output;
};

bool Stopped(const HardwareProbeSetup& setup)
{
    return setup.pStop != nullptr && setup.pStop->load();
}

// Runs the converter with arguments (never through a shell) and waits for its end, at most the setup's time.
Run RunConverter(const HardwareProbeSetup& setup, const QStringList& arguments)
{
    Run run;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(setup.csConverter, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(setup.nTimeoutMs)) {
        return run;
    }
    for (int waited = 0; process.state() != QProcess::NotRunning; waited += kStopCheckMs) {
        if (waited >= setup.nTimeoutMs || Stopped(setup)) {
            process.kill();
            process.waitForFinished(-1);
            return run;
        }
        process.waitForFinished(kStopCheckMs);
        if (run.output.size() < kMaxListingBytes) {
            run.output += process.readAll();
        }
    }
    run.output += process.readAll();
    run.bSucceeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

struct Devices
{
    QStringList renderNodes; // full paths, in name order
    bool bNvidia = false;
    QString csSignature; // for the cache key
};

Devices FindDevices(const QString& folder)
{
    Devices devices;
    const QDir dri(folder + QStringLiteral("/dri"));
    QStringList names;
    for (const QString& name : dri.entryList({QStringLiteral("renderD*")}, QDir::Files | QDir::System, QDir::Name)) {
        if (IsRenderNodeName(name)) {
            devices.renderNodes.append(dri.filePath(name));
            names.append(name);
        }
    }
    for (const char* nvidia : {"nvidiactl", "dxg"}) {
        if (QFileInfo::exists(folder + u'/' + QLatin1String(nvidia))) {
            devices.bNvidia = true;
            names.append(QLatin1String(nvidia));
        }
    }
    devices.csSignature = names.join(u',');
    return devices;
}

// The devices an encoder is tried on; an empty text stands for "it finds its card itself".
QStringList CandidateDevices(const HARDWARE_ENCODER& encoder, const Devices& devices)
{
    switch (encoder.api) {
    case HardwareApi::Vaapi:
        return devices.renderNodes;
    case HardwareApi::Qsv:
        return devices.renderNodes.isEmpty() ? QStringList() : QStringList{QString()};
    case HardwareApi::Nvenc:
        return devices.bNvidia ? QStringList{QString()} : QStringList();
    }
    return {};
}

} // namespace

QStringList ListedVideoEncoders(const QString& listing)
{
    // " V....D h264_vaapi           H.264/AVC (VAAPI) (codec h264)": " V", five more flags, blanks, the name
    // and a blank. The legend above (" V..... = Video") has no name. Read by hand: a regular expression would
    // load the expression library at every start for this one listing.
    const auto isNameChar = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'-';
    };
    constexpr qsizetype kFlags = 7; // " V" and five flags
    QStringList names;
    for (const QStringView line : QStringView(listing).split(u'\n')) {
        if (line.size() <= kFlags || !line.startsWith(u" V")) {
            continue;
        }
        bool flagsWhole = true;
        for (qsizetype i = 2; i < kFlags; ++i) {
            flagsWhole = flagsWhole && !line[i].isSpace();
        }
        qsizetype start = kFlags;
        while (start < line.size() && line[start] == u' ') {
            ++start;
        }
        qsizetype end = start;
        while (end < line.size() && isNameChar(line[end])) {
            ++end;
        }
        if (flagsWhole && start > kFlags && end > start && end < line.size() && line[end] == u' ') {
            names.append(line.mid(start, end - start).toString());
        }
    }
    return names;
}

QStringList TestEncodeArguments(const QString& codecName, const QString& device)
{
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                          QStringLiteral("-v"),           QStringLiteral("error"),
                          QStringLiteral("-f"),           QStringLiteral("lavfi"),
                          QStringLiteral("-i"),           QStringLiteral("testsrc=duration=1:size=640x360:rate=25")};
    arguments.append(HardwareEncoderOptions(codecName, device));
    arguments << QStringLiteral("-vcodec") << codecName << QStringLiteral("-f") << QStringLiteral("null")
              << QStringLiteral("-");
    return arguments;
}

HardwareProbeResult ProbeHardwareEncoders(const HardwareProbeSetup& setup)
{
    HardwareProbeResult result;
    const QFileInfo converter(setup.csConverter);
    if (setup.csConverter.isEmpty() || !converter.isFile() || !converter.isExecutable()) {
        return result;
    }
    const Devices devices = FindDevices(setup.csDeviceFolder);
    const HardwareProbeKey key{setup.csConverter, converter.lastModified().toMSecsSinceEpoch(), converter.size(),
                               devices.csSignature};
    if (!setup.csCacheFile.isEmpty()) {
        if (std::optional<WorkingEncoderList> cached = ReadHardwareCache(setup.csCacheFile, key)) {
            result.encoders = std::move(*cached);
            result.bFromCache = true;
            return result;
        }
    }

    const Run listing = RunConverter(setup, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
    if (!listing.bSucceeded) {
        return result; // asked again next session: a converter that cannot list may be mended by then
    }
    const QStringList listed = ListedVideoEncoders(QString::fromUtf8(listing.output));
    for (const HARDWARE_ENCODER& encoder : HardwareEncoderTable()) {
        const QString codec = QString::fromUtf16(encoder.pszCodecName);
        if (!listed.contains(codec)) {
            continue;
        }
        for (const QString& device : CandidateDevices(encoder, devices)) {
            if (RunConverter(setup, TestEncodeArguments(codec, device)).bSucceeded) {
                result.encoders.push_back({codec, device});
                break;
            }
        }
    }
    if (Stopped(setup)) {
        return {};
    }
    if (!setup.csCacheFile.isEmpty()) {
        WriteHardwareCache(setup.csCacheFile, key, result.encoders);
    }
    return result;
}
