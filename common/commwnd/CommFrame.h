// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// How one message travels on a socket (all numbers little-endian):
//   u32 magic "KXCD", u32 kind (dwData), u32 size (cbData), u16 length of the sender's window name,
//   the name (UTF-8), then size bytes of data.
// The receiver answers with one signed 64-bit result once it has handled the message.
namespace commframe {

inline constexpr std::uint32_t kMagic = 0x4443584B; // "KXCD"
inline constexpr std::size_t kHeaderSize = 14;
inline constexpr std::size_t kReplySize = 8;
inline constexpr std::size_t kMaxNameBytes = 79;

QByteArray Encode(std::uint32_t kind, const QString& senderName, const char* data, std::uint32_t size);

struct Frame
{
    std::uint32_t kind = 0;
    QString csSenderName;
    QByteArray data;
};

enum class ParseState { NeedMore, Complete, Invalid };

// Reads a frame from the start of buffer. Complete: frame is filled and consumed holds its length.
// Invalid: the bytes can never form an acceptable frame (wrong magic, too large, a name that is not a
// plain file name).
ParseState Parse(const QByteArray& buffer, Frame& frame, std::size_t& consumed);

} // namespace commframe
