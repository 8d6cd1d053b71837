// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecEntry.h"
#include "main/profiles/HardwareEncoders.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// The video codec lists of the extended panel. Each is its own software entries followed by the graphics
// cards' encoders of the formats it has, taken from the one table of them (kHardwareEncoders); they are
// constants, so that the built-in profiles can name them.

namespace codec_lists {

inline constexpr const char16_t* kHintCopyVideo = u"Video wird von der Quelldatei kopiert und nicht neu kodiert.\n"
                                                  u"Breite,Höhe,Bitrate und Framerate werden ignoriert.";
inline constexpr const char16_t* kHintAv1 =
    u"Codec ist AV1 (SVT-AV1), kleinere Dateien als H.265 bei gleicher Qualität,\n"
    u"die Konvertierung dauert jedoch länger";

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
            list[i++] = CODEC_ENTRY{encoder.pszDisplay, encoder.pszCodecName, encoder.pszHint};
        }
    }
    list[i] = CODEC_ENTRY{nullptr, nullptr, nullptr};
    return list;
}

// Each list's software entries, at the indexes that stored profiles refer to; the graphics cards' entries follow.
inline constexpr CODEC_ENTRY kMp4Video[] = {
    {u"H264 / X264", u"libx264", u"Codec ist x264"}, // 0
    {u"H265 / X265", u"libx265", u"Codec ist x265"}, // 1
    {u"Kopieren", u"copy", kHintCopyVideo},          // 2
    {u"AV1 (SVT-AV1)", u"libsvtav1", kHintAv1},      // 3
};
inline constexpr CODEC_ENTRY kWebmVideo[] = {
    {u"VP8", u"libvpx", u"Codec ist VP8 (VP9 liefert eine bessere Qualität als VP8)"}, // 0
    {u"VP9", u"libvpx-vp9", u"Codec ist VP9"},                                         // 1
    {u"Kopieren", u"copy", kHintCopyVideo},                                            // 2
    {u"AV1 (SVT-AV1)", u"libsvtav1", kHintAv1},                                        // 3
};
// Matroska takes the formats of both others.
inline constexpr CODEC_ENTRY kMkvVideo[] = {
    {u"H264 / X264", u"libx264", u"Codec ist x264"}, // 0
    {u"H265 / X265", u"libx265", u"Codec ist x265"}, // 1
    {u"AV1 (SVT-AV1)", u"libsvtav1", kHintAv1},      // 2
    {u"VP9", u"libvpx-vp9", u"Codec ist VP9"},       // 3
    {u"Kopieren", u"copy", kHintCopyVideo},          // 4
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
