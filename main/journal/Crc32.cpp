// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/Crc32.h"

#include <array>

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // Bit by bit, lowest first: a set low bit shifts and mixes in the reflected
            // polynomial, a clear one only shifts.
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

// The 256 entries are computed at compile time, so no table is built at run time.
constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

} // namespace

std::uint32_t Crc32(QByteArrayView bytes)
{
    // The register starts with all bits set and is inverted at the end, so the CRC of no bytes is
    // 0.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        // Each byte indexes the table with the low byte of the register xor the input, while the
        // register shifts right by eight.
        crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}
