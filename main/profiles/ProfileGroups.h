// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Entries of the group box "Profilgruppe" (control 1018), in box order, each with its group value.
struct PROFILE_GROUP
{
    const char16_t* pszDisplay;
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
inline constexpr std::int32_t kCurrent = 128; // today's formats: H.265, AV1, Opus, FLAC, Matroska
} // namespace group

inline constexpr std::array<PROFILE_GROUP, 9> g_profileGroups{{
    {u"Alle internen und externen Profile", group::kAll},
    {u"Alle internen Profile", group::kBuiltIn},
    {u"Alle externen Profile", group::kFiles},
    {u"Internet (nur interne Profile)", group::kInternet},
    {u"Einzelbild (nur interne Profile)", group::kPicture},
    {u"Audio (nur interne Profile)", group::kAudio},
    {u"Webm Codex (nur interne Profile)", group::kWebm},
    {u"4K Auflösung [3840x2160] (nur interne Profile)", group::k4K},
    {u"Aktuelle Formate", group::kCurrent},
}};
