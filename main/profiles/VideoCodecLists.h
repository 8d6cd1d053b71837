// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecEntry.h"
#include "main/profiles/HardwareEncoders.h"
#include "resources/MainStringIds.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// The video codec lists of the extended panel. Each is its own software entries followed by the graphics
// cards' encoders of the formats it has, taken from the one table of them (kHardwareEncoders); they are
// constants, so that the built-in profiles can name them.

namespace codec_lists {

template <std::size_t N> constexpr bool Lists(const CODEC_ENTRY (&entries)[N], std::u16string_view codecName)
{
    for (const CODEC_ENTRY& entry : entries) {
        if (codecName == entry.pszCodecName) {
            return true;
        }
    }
    return false;
}

// A video list: its own entries, then each graphics card's encoder (in the order of kHardwareEncoders) whose
// software encoder of the same format the list has, which stands in where the card is missing; then the
// terminating entry.
template <const auto& kOwn> constexpr auto WithCardEncoders()
{
    constexpr std::size_t cards = [] {
        std::size_t count = 0;
        for (const HARDWARE_ENCODER& encoder : kHardwareEncoders) {
            count += Lists(kOwn, encoder.pszSoftware) ? 1 : 0;
        }
        return count;
    }();
    std::array<CODEC_ENTRY, std::size(kOwn) + cards + 1> list{};
    std::size_t i = 0;
    for (const CODEC_ENTRY& entry : kOwn) {
        list[i++] = entry;
    }
    for (const HARDWARE_ENCODER& encoder : kHardwareEncoders) {
        if (Lists(kOwn, encoder.pszSoftware)) {
            list[i++] = CODEC_ENTRY{IDS_CODEC_CARD, encoder.pszCodecName, IDS_HINT_CARD, &encoder};
        }
    }
    list[i] = CODEC_ENTRY{0, nullptr, 0};
    return list;
}

// Each list's software entries, at the indexes that stored profiles refer to; the graphics cards' entries follow.
inline constexpr CODEC_ENTRY kMp4Video[] = {
    {IDS_CODEC_X264, u"libx264", IDS_HINT_X264},    // 0
    {IDS_CODEC_X265, u"libx265", IDS_HINT_X265},    // 1
    {IDS_CODEC_COPY, u"copy", IDS_HINT_COPY_VIDEO}, // 2
    {IDS_CODEC_AV1, u"libsvtav1", IDS_HINT_AV1},    // 3
};
inline constexpr CODEC_ENTRY kWebmVideo[] = {
    {IDS_CODEC_VP8, u"libvpx", IDS_HINT_VP8},       // 0
    {IDS_CODEC_VP9, u"libvpx-vp9", IDS_HINT_VP9},   // 1
    {IDS_CODEC_COPY, u"copy", IDS_HINT_COPY_VIDEO}, // 2
    {IDS_CODEC_AV1, u"libsvtav1", IDS_HINT_AV1},    // 3
};
// Matroska takes the formats of both others.
inline constexpr CODEC_ENTRY kMkvVideo[] = {
    {IDS_CODEC_X264, u"libx264", IDS_HINT_X264},    // 0
    {IDS_CODEC_X265, u"libx265", IDS_HINT_X265},    // 1
    {IDS_CODEC_AV1, u"libsvtav1", IDS_HINT_AV1},    // 2
    {IDS_CODEC_VP9, u"libvpx-vp9", IDS_HINT_VP9},   // 3
    {IDS_CODEC_COPY, u"copy", IDS_HINT_COPY_VIDEO}, // 4
};
inline constexpr auto kMp4VideoList = WithCardEncoders<kMp4Video>();
inline constexpr auto kWebmVideoList = WithCardEncoders<kWebmVideo>();
inline constexpr auto kMkvVideoList = WithCardEncoders<kMkvVideo>();

} // namespace codec_lists

// The lists by their first entry, as records refer to them. Profiles store indexes into them: the software
// entries keep theirs, and a new software entry after the graphics cards' ones would move theirs.
inline constexpr const CODEC_ENTRY* g_mp4VideoCodecs = codec_lists::kMp4VideoList.data();
inline constexpr const CODEC_ENTRY* g_webmVideoCodecs = codec_lists::kWebmVideoList.data();
inline constexpr const CODEC_ENTRY* g_mkvVideoCodecs = codec_lists::kMkvVideoList.data(); // Matroska
