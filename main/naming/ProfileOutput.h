// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the chosen profile contributes to its output paths.
struct ProfileOutput
{
    QString csExtension; // the profile's extension, without the dot ("mpg")
    bool bVideo = true;  // the profile writes a video stream
    bool bAudio = true;  // the profile writes an audio stream
    QString csSizeText;  // picture size "%dx%d" ("1920x1080"); empty when there is no video
};
