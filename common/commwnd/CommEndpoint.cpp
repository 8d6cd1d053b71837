// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/CommEndpoint.h"

#include "common/commwnd/CommConnect.h"
#include "common/commwnd/CommFrame.h"
#include "common/platform/StringTable.h"
#include "resources/SharedStringIds.h"

#include <QFile>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// One accepted connection: its descriptor, the peer process from the socket, the bytes received so
// far and the notifier that watches it.
struct CommEndpoint::Connection
{
    int fd = -1;
    pid_t pid = 0;
    QByteArray buffer;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Connection()
    {
        // The notifier goes before the close, so it never watches a descriptor number that is
        // closed or already reused.
        notifier.reset();
        if (fd >= 0) {
            close(fd);
        }
    }
};

CommEndpoint::CommEndpoint(QObject* parent) : QObject(parent) {}

CommEndpoint::~CommEndpoint()
{
    Destroy();
}

bool CommEndpoint::Create(const QString& name)
{
    // Destroying first means a second Create replaces the earlier endpoint and removes its socket
    // file.
    Destroy();
    const CommWindow window{getpid(), name};
    // An empty folder means failure; the error text then comes from CommFolder through the
    // pointer.
    if (CommFolder(&m_csCreateError).isEmpty()) {
        return false;
    }
    const QByteArray path = QFile::encodeName(window.SocketPath());
    const QString failed = platform::LoadString(IDS_SHARED_COMM_WINDOW_FAILED).arg(QFile::decodeName(path));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which the zero-initialised address supplies; a
    // path of exactly sizeof sun_path bytes is therefore rejected.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        m_csCreateError = failed;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // Non-blocking, so the accept and recv loops end on EAGAIN instead of stalling the owning
    // thread.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_csCreateError = failed;
        return false;
    }
    // A socket under the own process id can only be left over from an earlier process of that id.
    unlink(path.constData());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0) {
        close(fd);
        m_csCreateError = failed;
        return false;
    }
    // The members are set only after every step has succeeded, so any failure leaves IsCreated
    // false.
    m_nListenFd = fd;
    m_socketPath = path;
    m_window = window;
    m_pListenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pListenNotifier, &QSocketNotifier::activated, this, &CommEndpoint::OnNewConnection);
    return true;
}

void CommEndpoint::Destroy()
{
    // Each Connection's destructor closes its descriptor.
    m_connections.clear();
    delete m_pListenNotifier;
    m_pListenNotifier = nullptr;
    if (m_nListenFd >= 0) {
        close(m_nListenFd);
        m_nListenFd = -1;
        // The socket file is removed only when one was bound; the path is cleared afterwards
        // either way.
        unlink(m_socketPath.constData());
    }
    m_socketPath.clear();
    m_window = {};
}

bool CommEndpoint::IsCreated() const
{
    return m_nListenFd >= 0;
}

void CommEndpoint::OnNewConnection()
{
    // Accepting is repeated until EAGAIN, so one notification takes in every pending connection.
    while (m_nListenFd >= 0) {
        const int fd = accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return; // EAGAIN: nothing more waiting
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        uid_t uid = 0;
        // On rejection the unique_ptr is destroyed at continue, and that closes the descriptor.
        if (!PeerCredentials(fd, connection->pid, uid) || uid != getuid()) {
            continue; // closed unread
        }
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        // The lambda captures the descriptor, not the Connection. OnReadable looks it up again, so
        // a connection removed in the meantime is ignored.
        connect(connection->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { OnReadable(fd); });
        m_connections[fd] = std::move(connection);
    }
}

void CommEndpoint::CloseConnection(int fd)
{
    m_connections.erase(fd);
}

void CommEndpoint::OnReadable(int fd)
{
    const auto found = m_connections.find(fd);
    if (found == m_connections.end()) {
        return;
    }
    Connection& connection = *found->second;
    char block[4096];
    // Reading goes on until EAGAIN, or stops once the buffer is larger than the largest frame
    // (header, name and body limits); the parse below then decides.
    for (;;) {
        const ssize_t received = recv(fd, block, sizeof block, 0);
        if (received > 0) {
            connection.buffer.append(block, received);
            if (static_cast<std::size_t>(connection.buffer.size()) >
                commframe::kHeaderSize + commframe::kMaxNameBytes + kMaxCopyDataSize) {
                break;
            }
            continue;
        }
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        // The sender went away before its message was complete.
        CloseConnection(fd);
        return;
    }
    commframe::Frame frame;
    std::size_t consumed = 0;
    const commframe::ParseState state = commframe::Parse(connection.buffer, frame, consumed);
    // An incomplete frame keeps the connection and its buffer for the next notification.
    if (state == commframe::ParseState::NeedMore) {
        return;
    }
    // One message per connection: it leaves the table before the handler runs, since the handler may show
    // a box with a loop of its own in which other connections come and go.
    std::unique_ptr<Connection> owned = std::move(found->second);
    m_connections.erase(found);
    // With the notifier gone, no more activations come for this descriptor, which stays open until
    // owned is destroyed at the end of this function.
    owned->notifier.reset();
    // An invalid frame ends here: owned is destroyed and the connection closes without a reply.
    if (state == commframe::ParseState::Invalid) {
        return;
    }
    const CommWindow sender{owned->pid, frame.csSenderName};
    COPYDATASTRUCT data;
    data.dwData = frame.kind;
    data.cbData = static_cast<std::uint32_t>(frame.data.size());
    // An empty body is passed as a null pointer with a size of zero.
    data.lpData = frame.data.isEmpty() ? nullptr : frame.data.constData();
    const qint64 result = OnCopyData(sender, data);
    char reply[commframe::kReplySize];
    // The handler's result goes back as eight little-endian bytes; the sender reads it from the
    // same connection.
    qToLittleEndian<qint64>(result, reply);
    // Eight bytes always fit into the empty send buffer of a fresh connection.
    (void)send(owned->fd, reply, sizeof reply, MSG_NOSIGNAL);
}
