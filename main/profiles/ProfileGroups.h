// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/MainStringIds.h"

#include <array>
#include <cstdint>

// Entries of the group box "Profilgruppe" (control 1018), in box order, each with its group value: the box
// shows the text of the string number, the settings keep the value.
struct PROFILE_GROUP
{
    int nDisplay;
    std::int32_t nGruppe;
};

namespace group {
inline constexpr std::int32_t kAll = 32;    // every built-in record and every profile file
inline constexpr std::int32_t kBuiltIn = 0; // every built-in record
inline constexpr std::int32_t kFiles = 16;  // profile files (and built-in records with bit 16: none)
inline constexpr std::int32_t kInternet = 1;
inline constexpr std::int32_t kPicture = 2;
inline constexpr std::int32_t kAudio = 4;
inline constexpr std::int32_t kWebm = 8;
inline constexpr std::int32_t k4K = 64;
inline constexpr std::int32_t kCurrent = 128; // today's formats: H.264 and H.265 by quality, AV1, Opus, FLAC, Matroska
} // namespace group

inline constexpr std::array<PROFILE_GROUP, 9> g_profileGroups{{
    {IDS_GROUP_ALL, group::kAll},
    {IDS_GROUP_BUILT_IN, group::kBuiltIn},
    {IDS_GROUP_FILES, group::kFiles},
    {IDS_GROUP_INTERNET, group::kInternet},
    {IDS_GROUP_PICTURE, group::kPicture},
    {IDS_GROUP_AUDIO, group::kAudio},
    {IDS_GROUP_WEBM, group::kWebm},
    {IDS_GROUP_4K, group::k4K},
    {IDS_GROUP_CURRENT, group::kCurrent},
}};
