// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the user's own profiles: the stored one ("FFMPEG"/"PathProfile"), or with none stored the
// program's folder in the user's data folder ($XDG_DATA_HOME, else ~/.local/share: .../Kestrix/Profile),
// which is made when the first profile is saved.
QString ProfileFolderPath();

// The folder used while none is stored.
QString DefaultProfileFolder();
