// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/PanelValues.h"

#include <QString>

// The classic panel (109) as the WAV profile fills it: audio only, 64 kBit/s at 8 kHz. The engine's tests
// and benchmarks convert tiny WAV files with it; keyword replaces the codec keyword "WAV".
PanelValues WavPanel(const QString& keyword = QStringLiteral("WAV"));
