// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The kinds of message between the main program and the updater (the record's dwData).
enum CopyDataKind : std::uint32_t {
    kCopyDataParameters = 1, // main program -> updater: the UPDATE_PARAM block with its version
    kCopyDataDelete = 2,     // updater -> main program: the updater's own path, UTF-16, zero-terminated
    kCopyDataClose = 3,      // updater -> main program: no data; the main program closes itself
};

// One message as its receiver sees it. lpData points to cbData bytes that stay valid only while the
// receiver handles the message; the receiver copies what it keeps and never reads past cbData.
struct COPYDATASTRUCT
{
    std::uint32_t dwData = 0;
    std::uint32_t cbData = 0;
    const void* lpData = nullptr;
};

// The largest message body a receiver accepts; anything longer ends the connection unread.
inline constexpr std::uint32_t kMaxCopyDataSize = 64 * 1024;
