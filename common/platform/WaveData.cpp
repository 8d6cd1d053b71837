// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/WaveData.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The sub-format of an extensible header that means integer PCM.
constexpr std::array<unsigned char, 16> kSubFormatPcm = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                         0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// The basic fmt fields take 16 bytes; the extensible header takes 40.
constexpr std::size_t kFmtSize = 16;
constexpr std::size_t kFmtExtensibleSize = 40;
// The extensible header's own count of the bytes that follow the basic fields.
constexpr std::uint16_t kExtensionSize = 22;
constexpr int kMaxChannels = 8;

std::uint16_t Read16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    // These read little-endian values byte by byte, so they do not depend on the host's byte order
    // or on alignment.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t Read32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Exactly four bytes are compared; the literal's terminating zero is not.
bool IsTag(const char* bytes, const char (&tag)[5])
{
    return std::memcmp(bytes, tag, 4) == 0;
}

std::optional<WaveFormat> ParseFormat(std::span<const char> fmt)
{
    if (fmt.size() < kFmtSize) {
        return std::nullopt;
    }
    const std::uint16_t tag = Read16(fmt.data());
    WaveFormat format;
    format.channels = Read16(fmt.data() + 2);
    format.sampleRate = Read32(fmt.data() + 4);
    // The offsets used here are 0 for the tag, 2 for channels, 4 for the rate, 12 for the block
    // align and 14 for bits per sample. The 4 bytes at offset 8 are not read.
    const int blockAlign = Read16(fmt.data() + 12);
    format.bitsPerSample = Read16(fmt.data() + 14);
    if (tag == kFormatExtensible) {
        // An extensible header needs at least 40 bytes, an extension count at offset 16 of at
        // least 22, a sub-format at offset 24 equal to kSubFormatPcm, and valid bits at offset 18
        // no greater than the container's bits.
        if (fmt.size() < kFmtExtensibleSize || Read16(fmt.data() + 16) < kExtensionSize ||
            std::memcmp(fmt.data() + 24, kSubFormatPcm.data(), kSubFormatPcm.size()) != 0 ||
            Read16(fmt.data() + 18) > format.bitsPerSample) {
            return std::nullopt;
        }
    } else if (tag != kFormatPcm) {
        return std::nullopt;
    }
    const int bits = format.bitsPerSample;
    // Example: 2 channels of 16 bits give FrameBytes 2 × 2 = 4, so blockAlign must be 4.
    if (format.channels < 1 || format.channels > kMaxChannels || format.sampleRate == 0 ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32) || blockAlign != format.FrameBytes()) {
        return std::nullopt;
    }
    return format;
}

} // namespace

std::optional<WaveData> ParseWave(std::span<const char> file)
{
    if (file.size() < 12 || !IsTag(file.data(), "RIFF") || !IsTag(file.data() + 8, "WAVE")) {
        return std::nullopt;
    }
    // The RIFF size is not trusted: files written while streaming leave it zero or at its maximum.
    std::optional<WaveFormat> format;
    std::optional<std::span<const char>> data;
    bool fmtSeen = false;
    std::uint64_t pos = 12;
    // The walk stops at the end of the file or once both chunks have been found.
    while (pos + 8 <= file.size() && !(fmtSeen && data)) {
        const char* header = file.data() + pos;
        const std::uint64_t declared = Read32(header + 4);
        const std::uint64_t body = pos + 8;
        // The declared size is clamped to the bytes that remain. Example: 1000 declared with 600
        // left gives a 600-byte chunk, which is how a truncated data chunk keeps what it has.
        const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(declared, file.size() - body));
        const std::span<const char> chunk = file.subspan(static_cast<std::size_t>(body), present);
        // Only the first fmt chunk and the first data chunk count. An invalid first fmt leaves
        // format empty even if a later fmt is valid.
        if (IsTag(header, "fmt ") && !fmtSeen) {
            fmtSeen = true;
            format = ParseFormat(chunk);
        } else if (IsTag(header, "data") && !data) {
            data = chunk;
        }
        // Chunks of odd size carry a pad byte.
        pos = body + declared + (declared & 1);
    }
    if (!format || !data) {
        return std::nullopt;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(format->FrameBytes());
    // Trailing bytes of a partial frame are dropped. Example: 1003 bytes with 4-byte frames keep
    // 1000. frameBytes cannot be zero here, since ParseFormat required at least one channel and at
    // least 8 bits.
    return WaveData{*format, data->first(data->size() - data->size() % frameBytes)};
}

} // namespace platform
