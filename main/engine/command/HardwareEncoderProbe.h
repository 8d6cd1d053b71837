// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/HardwareEncoders.h"

#include <QString>
#include <QStringList>

#include <atomic>

// Which of the graphics cards' encoders work on this machine: the converter lists its encoders
// ("-hide_banner -encoders"), then each listed one of H.264, HEVC and AV1 through VAAPI, NVENC and QSV whose
// kind of device exists encodes one second of a test picture to nothing; those that succeed work. VAAPI is
// tried on every render node in turn, QSV only where a render node exists, NVENC only where NVIDIA's device
// files (or WSL's) exist: a machine without a card starts no test encode at all. The answer is kept in a
// cache file by converter and devices (HardwareEncoderCache), so that later sessions only look at the file.
//
// It blocks for as long as the converter runs: call it on a worker thread, never on the window thread.
struct HardwareProbeSetup
{
    QString csConverter;
    QString csDeviceFolder = QStringLiteral("/dev"); // holds dri/renderD* and nvidiactl
    QString csCacheFile;                             // empty: neither read nor written
    int nTimeoutMs = 15000;                          // a run that takes longer is ended and counts as failed
    const std::atomic<bool>* pStop = nullptr;        // raised: end the run at hand and give up (nothing stored)
};

struct HardwareProbeResult
{
    WorkingEncoderList encoders;
    bool bFromCache = false;
};

HardwareProbeResult ProbeHardwareEncoders(const HardwareProbeSetup& setup);

// The names of the video encoders in the converter's "-encoders" listing.
QStringList ListedVideoEncoders(const QString& listing);

// The arguments (after the converter's path) of the one-second test encode of an encoder on a device.
QStringList TestEncodeArguments(const QString& codecName, const QString& device);
