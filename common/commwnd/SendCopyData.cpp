// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/SendCopyData.h"

#include "common/commwnd/CommConnect.h"
#include "common/commwnd/CommFrame.h"

#include <QtEndian>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Loops because send may write only part of the buffer. MSG_NOSIGNAL turns a vanished peer into an
// error instead of SIGPIPE.
bool SendAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        // Any error other than an interruption, or a send of nothing, ends the attempt.
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// A return of 0 means the peer closed before the whole reply came, which counts as failure.
bool ReceiveAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t received = recv(fd, data, size, 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received <= 0) {
            return false;
        }
        data += received;
        size -= static_cast<std::size_t>(received);
    }
    return true;
}

} // namespace

// Every failure returns 0, the same value a receiver may answer with. The call blocks until the
// reply arrives or the connection ends.
qint64 SendCopyData(const CommWindow& target, const QString& senderName, std::uint32_t kind, const QByteArray& data)
{
    // Oversized data is refused before connecting, because Parse at the receiver would refuse it
    // anyway.
    if (target.IsNull() || static_cast<std::size_t>(data.size()) > kMaxCopyDataSize) {
        return 0;
    }
    const int fd = ConnectToWindow(target);
    if (fd < 0) {
        return 0;
    }
    const QByteArray frame =
        commframe::Encode(kind, senderName, data.constData(), static_cast<std::uint32_t>(data.size()));
    qint64 result = 0;
    char reply[commframe::kReplySize];
    if (SendAll(fd, frame.constData(), static_cast<std::size_t>(frame.size())) && ReceiveAll(fd, reply, sizeof reply)) {
        result = qFromLittleEndian<qint64>(reply);
    }
    close(fd);
    return result;
}
