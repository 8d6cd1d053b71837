// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <sys/types.h>

// Reading and writing an open descriptor as the callers mean it: a signal that interrupts the call is no
// error, and a short write is followed by the rest.
namespace platform {

// Reads up to size bytes. Returns the count, 0 at the end of the data, or -1 with errno set.
ssize_t ReadRetrying(int fd, char* buffer, std::size_t size);

// Writes every byte. Returns false with errno set when a write fails (a write that takes nothing counts as
// EIO).
bool WriteAll(int fd, const char* data, std::size_t size);
bool WriteAll(int fd, QByteArrayView bytes);

} // namespace platform
