// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/HardwareEncoders.h"

#include <QString>

#include <cstdint>
#include <optional>

// What a probe's answer depends on: the converter (its path, modification time and size) and the devices
// that could hold a card (the render nodes and NVIDIA's device files found). A new converter or a new card
// asks again; anything else takes the stored answer.
struct HardwareProbeKey
{
    QString csConverter;
    std::int64_t nModified = 0; // milliseconds since 1970
    std::int64_t nSize = 0;
    QString csDevices; // the device names found, joined by ","

    bool operator==(const HardwareProbeKey&) const = default;
};

// The stored answer for key, or nothing when the file is missing, unreadable, damaged, of another key, or
// names an encoder that is none of the graphics cards' or a device that is no render node (a damaged file is
// then simply written anew).
std::optional<WorkingEncoderList> ReadHardwareCache(const QString& path, const HardwareProbeKey& key);

// Stores the answer for key, replacing the file whole (never half written); makes its folder. False when it
// could not be written; the probe then simply runs again next time.
bool WriteHardwareCache(const QString& path, const HardwareProbeKey& key, const WorkingEncoderList& encoders);

// The cache file's usual place: Kestrix/hardware-encoders.json in the user's cache folder ($XDG_CACHE_HOME,
// else ~/.cache).
QString DefaultHardwareCacheFile();
