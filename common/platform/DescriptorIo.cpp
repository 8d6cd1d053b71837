// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/DescriptorIo.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

ssize_t ReadRetrying(int fd, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = read(fd, buffer, size);
        // Only an interrupted read is retried; the end of the data and every other failure return
        // at once with errno as the read left it.
        if (count >= 0 || errno != EINTR) {
            return count;
        }
    }
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        // An interrupted write is repeated from the same place, since it took nothing.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        // A write that takes nothing would repeat forever, so it fails with EIO instead.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        // After a short write, the rest is written from where it stopped.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool WriteAll(int fd, QByteArrayView bytes)
{
    return WriteAll(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

} // namespace platform
