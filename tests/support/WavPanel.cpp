// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WavPanel.h"

PanelValues WavPanel(const QString& keyword)
{
    // Sets only these fields; everything else in PanelValues keeps its default. The rates are
    // texts in kBit/s and kHz.
    PanelValues panel;
    panel.nDialog = 109;
    panel.csCodec = keyword;
    panel.csExt = QStringLiteral("wav");
    panel.csAudioBitrate = QStringLiteral("64");
    panel.csSamplerate = QStringLiteral("8");
    panel.bVideo = false;
    panel.bAudio = true;
    return panel;
}
