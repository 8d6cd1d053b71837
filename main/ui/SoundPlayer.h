// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/SoundOutput.h"

#include <QString>

// Plays the program's short sounds (resources "WAVE" 140 and 141) without waiting for their end. Where there
// is no sound server the program stays silent.
class SoundPlayer
{
public:
    SoundPlayer();
    ~SoundPlayer();

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the sound, cutting off the one still playing; false when the resource does not exist, is no
    // playable WAV file, or the sound library cannot be loaded.
    bool Play(int resourceId);

    // The Qt resource path of a sound (":/WAVE/140").
    static QString ResourcePath(int resourceId);

private:
    platform::SoundOutput m_output;
};
