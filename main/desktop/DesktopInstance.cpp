// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/desktop/DesktopInstance.h"

#include "common/commwnd/CommConnect.h"
#include "common/commwnd/CommWindow.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Every hand-over message starts with these four bytes, and DecodeHandOver refuses any message
// without them.
constexpr char kMagic[4] = {'K', 'X', 'H', '1'};
// Far more than a command line holds; a longer message is no hand-over.
constexpr quint32 kMaxFiles = 100000;
// DecodeHandOver refuses a name whose length field is larger than this.
constexpr quint32 kMaxNameBytes = 64 * 1024;
// ReadAll fails as soon as a chunk would take the received data past this size, before appending
// it.
constexpr qsizetype kMaxMessageBytes = 64 * 1024 * 1024;
// How long a later start waits for the first one: it may be between taking its place and listening.
constexpr std::chrono::milliseconds kConnectTime{5000};
// The pause between connect attempts. Against kConnectTime this gives at most about 100 attempts.
constexpr std::chrono::milliseconds kConnectRetry{50};
// How long the window has to take the files, and the sender to send them.
constexpr int kAnswerMs = 10000;
// This is ReadAll's budget for the whole message, not for each read.
constexpr int kReceiveMs = 2000;
// The one byte the listener sends after emitting FilesHandedOver; HandOver succeeds only when it
// receives this byte.
constexpr char kTaken = 1;

// The struct is zeroed first, so the path must leave room for a terminating zero. On Linux,
// sun_path holds 108 bytes, so a path of 107 bytes fits and one of 108 is refused.
bool FillAddress(const QByteArray& path, sockaddr_un* address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address->sun_path) {
        return false;
    }
    std::memcpy(address->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// If the peer's credentials can't be read, the peer counts as another user.
bool SameUser(int fd)
{
    pid_t pid = 0;
    uid_t uid = 0;
    return PeerCredentials(fd, pid, uid) && uid == getuid();
}

// Waits until fd is ready for events, at most timeoutMs; false on a timeout or failure.
bool WaitReady(int fd, short events, int timeoutMs)
{
    // The deadline is fixed once. After an EINTR, poll then waits only for the time that is left
    // instead of the full timeout again.
    pollfd ready{fd, events, 0};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled > 0) {
            return true;
        }
        if (polled < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Each wait gets the full kAnswerMs again, so a slow reader can stretch the total time.
// MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE, and a write of 0
// bytes counts as failure so the loop can't spin.
bool WriteAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        if (!WaitReady(fd, POLLOUT, kAnswerMs)) {
            return false;
        }
        const ssize_t written = send(fd, data.constData() + done, static_cast<std::size_t>(data.size() - done),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Reads until the sender has closed its side, within the time and the bound.
bool ReadAll(int fd, QByteArray* data)
{
    // Succeeds only at end of stream (recv returning 0). A sender that never shuts down its
    // writing side therefore fails after kReceiveMs. The socket is nonblocking, so an EAGAIN after
    // a spurious wake-up just polls again.
    char buffer[16 * 1024];
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReceiveMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitReady(fd, POLLIN, static_cast<int>(left.count()))) {
            return false;
        }
        const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (data->size() + got > kMaxMessageBytes) {
            return false;
        }
        data->append(buffer, got);
    }
}

// Counts and lengths are 32-bit little-endian whatever the host's byte order, so both sides read
// them alike.
void AppendNumber(QByteArray* message, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    message->append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Fails without moving *at when fewer than four bytes remain.
bool ReadNumber(const QByteArray& message, qsizetype* at, quint32* value)
{
    if (message.size() - *at < static_cast<qsizetype>(sizeof *value)) {
        return false;
    }
    *value = qFromLittleEndian<quint32>(message.constData() + *at);
    *at += sizeof *value;
    return true;
}

} // namespace

// The layout is the magic, the count, then for each name its length and its bytes. For example,
// the single name "/a" gives 4 + 4 + 4 + 2 = 14 bytes, and an empty list gives 8 bytes, which is
// still a valid message.
QByteArray EncodeHandOver(const std::vector<QByteArray>& localNames)
{
    QByteArray message(kMagic, sizeof kMagic);
    AppendNumber(&message, static_cast<quint32>(localNames.size()));
    for (const QByteArray& name : localNames) {
        AppendNumber(&message, static_cast<quint32>(name.size()));
        message.append(name);
    }
    return message;
}

bool DecodeHandOver(const QByteArray& message, std::vector<QByteArray>* localNames)
{
    localNames->clear();
    if (!message.startsWith(QByteArray(kMagic, sizeof kMagic))) {
        return false;
    }
    qsizetype at = sizeof kMagic;
    quint32 count = 0;
    // The count is bounded before the loop, so a forged count can't make the decoder loop for
    // billions of entries.
    if (!ReadNumber(message, &at, &count) || count > kMaxFiles) {
        return false;
    }
    for (quint32 k = 0; k < count; ++k) {
        quint32 length = 0;
        // Checking the bytes left before mid makes sure each name is whole; a length of 0 is
        // refused.
        if (!ReadNumber(message, &at, &length) || length == 0 || length > kMaxNameBytes ||
            message.size() - at < static_cast<qsizetype>(length)) {
            localNames->clear();
            return false;
        }
        QByteArray name = message.mid(at, length);
        at += length;
        // Only absolute names without a zero byte: the sender resolved them in its own folder.
        if (!name.startsWith('/') || name.contains('\0')) {
            localNames->clear();
            return false;
        }
        localNames->push_back(std::move(name));
    }
    // Bytes left over after the last name make the whole message invalid.
    if (at != message.size()) {
        localNames->clear();
        return false;
    }
    return true;
}

// Without a display or a folder, the socket path stays empty. Claim then fails and every start
// opens its own window.
DesktopInstance::DesktopInstance(const QByteArray& display, const QString& settingsFile)
{
    if (display.isEmpty()) {
        return;
    }
    const QString folder = CommFolder();
    if (folder.isEmpty()) {
        return;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(display);
    // The newline separates the two parts, so the display "ab" with the file "c" hashes
    // differently from "a" with "bc". The first 24 hex digits keep 96 bits of the digest.
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(settingsFile.toUtf8());
    m_csSocketPath = folder + QStringLiteral("/desktop-") + QString::fromLatin1(hash.result().toHex().left(24));
}

DesktopInstance::~DesktopInstance()
{
    // The notifier goes before the descriptor it watches is closed. The socket file is removed
    // only by the instance that bound it, and closing the lock last releases the flock.
    delete m_pNotifier;
    if (m_nListenFd >= 0) {
        close(m_nListenFd);
        unlink(QFile::encodeName(m_csSocketPath).constData());
    }
    if (m_nLockFd >= 0) {
        close(m_nLockFd);
    }
}

bool DesktopInstance::Claim()
{
    if (m_csSocketPath.isEmpty()) {
        return false;
    }
    const QByteArray lockPath = QFile::encodeName(m_csSocketPath + QStringLiteral(".lock"));
    // O_NOFOLLOW refuses a symbolic link at the lock's name. LOCK_NB makes a lock held by another
    // process fail at once instead of waiting. The lock lasts as long as m_nLockFd stays open.
    const int fd = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    m_nLockFd = fd;
    return true;
}

bool DesktopInstance::HandOver(const std::vector<QByteArray>& localNames) const
{
    sockaddr_un address{};
    if (!FillAddress(QFile::encodeName(m_csSocketPath), &address)) {
        return false;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kConnectTime;
    for (;;) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return false;
        }
        // A refused connect is retried until kConnectTime, because the holder may not be listening
        // yet. Once connected there is no retry: the answer alone decides.
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // Only a program of this user gets the files.
            bool taken = false;
            // shutdown(SHUT_WR) gives the listener's ReadAll its end of stream. Without it, the
            // listener would wait until kReceiveMs ran out.
            if (SameUser(fd) && WriteAll(fd, EncodeHandOver(localNames)) && shutdown(fd, SHUT_WR) == 0 &&
                WaitReady(fd, POLLIN, kAnswerMs)) {
                char answer = 0;
                taken = recv(fd, &answer, 1, 0) == 1 && answer == kTaken;
            }
            close(fd);
            return taken;
        }
        close(fd);
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(kConnectRetry);
    }
}

bool DesktopInstance::Listen()
{
    if (m_nLockFd < 0) {
        return false;
    }
    const QByteArray path = QFile::encodeName(m_csSocketPath);
    sockaddr_un address{};
    if (!FillAddress(path, &address)) {
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // Whoever held the lock before has gone: a socket there is stale.
    unlink(path.constData());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return false;
    }
    m_nListenFd = fd;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &DesktopInstance::OnConnection);
    return true;
}

void DesktopInstance::OnConnection()
{
    for (;;) {
        // Accepts until accept4 fails (EAGAIN on the nonblocking socket), so one notifier
        // activation serves every connection waiting in the backlog. Each connection is read right
        // here, taking up to kReceiveMs.
        const int fd = accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            return;
        }
        QByteArray message;
        std::vector<QByteArray> names;
        // Messages of other users are dropped unread.
        const bool valid = SameUser(fd) && ReadAll(fd, &message) && DecodeHandOver(message, &names);
        if (valid) {
            // The signal is emitted before the answer byte is sent. With a direct connection, the
            // files have been handled before the sender learns they were taken.
            Q_EMIT FilesHandedOver(names);
            send(fd, &kTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        close(fd);
    }
}
