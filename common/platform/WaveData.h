// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The sample layout of uncompressed PCM audio: little-endian integers, interleaved channels.
struct WaveFormat
{
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;

    // Bytes of one sample of every channel.
    int FrameBytes() const { return channels * (bitsPerSample / 8); }
};

// A RIFF/WAVE file's format and its PCM samples; pcm points into the bytes that were parsed.
struct WaveData
{
    WaveFormat format;
    std::span<const char> pcm;
};

// Reads a WAV file held in memory. Only integer PCM (also in the extensible header) of 8, 16, 24 or 32 bits
// and 1 to 8 channels is taken. A data chunk cut short keeps the whole frames that are there, so a truncated
// file still plays what it has; anything else that does not add up gives nothing.
std::optional<WaveData> ParseWave(std::span<const char> file);

} // namespace platform
