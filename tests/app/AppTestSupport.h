// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/RealProgram.h"

// The built program and its probe, as the tests of this folder start them.
namespace apptest {

// The settings of a local batch that writes into folder/aus with two slots and no sound.
inline QString LocalBatchSettings(const QString& folder)
{
    return QStringLiteral("[FFMPEG]\nPath=/usr/bin/ffmpeg\nParallel=2\nMitSound=0\n[Dateiname]\nOutPath=%1/aus\n")
        .arg(folder);
}

// Converting takes minutes with this profile.
inline const QString kSlowProfile =
    QStringLiteral("Alle internen Profile\tMPEG2 1920x1080 gute Qualität (15000 kBit pro Sekunde)");

inline testsupport::RealProgramSetup Setup(const QString& home, const QString& display, const QString& settings,
                                           const QString& profile = kSlowProfile)
{
    return {QStringLiteral(KESTRIX_PROGRAM),
            QStringLiteral(KESTRIX_APP_PROBE),
            home,
            settings,
            display,
            profile,
            QString()};
}

} // namespace apptest
