// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/CommWindow.h"

#include "common/commwnd/CommConnect.h"
#include "common/platform/StringTable.h"
#include "common/platform/TempPath.h"
#include "resources/SharedStringIds.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The longest socket name: a process id of up to ten digits, ".", the longer of the two fixed names.
constexpr std::size_t kLongestSocketName = 10 + 1 + std::max(sizeof kParentWindowName, sizeof kChildWindowName) - 1;
// A socket's whole path with "/" and its terminator must fit into the socket address.
constexpr std::size_t kLongestFolder = sizeof(sockaddr_un::sun_path) - 1 - 1 - kLongestSocketName;

// The folders to use, the first whose sockets' paths fit.
QStringList FolderCandidates()
{
    // Gives at most three candidates in order of preference. The last one, under /tmp, is always
    // present, so CommFolder always has a fallback.
    QStringList candidates;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // A relative or empty XDG_RUNTIME_DIR is passed over.
    if (!runtime.isEmpty() && runtime.startsWith('/')) {
        QString folder = QFile::decodeName(runtime);
        if (!folder.endsWith(u'/')) {
            folder += u'/';
        }
        candidates.append(folder + QStringLiteral("kestrix"));
    }
    // The user id in the name keeps users apart in a shared temporary folder.
    const QString own = QStringLiteral("kestrix-%1").arg(getuid());
    candidates.append(platform::TempPath() + own);
    candidates.append(QStringLiteral("/tmp/") + own);
    return candidates;
}

// What keeps the folder from being used; empty when it is this user's own and closed to everyone else.
QString FolderProblem(const QString& folder)
{
    struct stat info
    {};
    // lstat describes a link itself, so a link in the folder's place fails the folder test below
    // instead of being followed.
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        return platform::LoadString(IDS_SHARED_COMM_FOLDER_FAILED).arg(folder);
    }
    if (!S_ISDIR(info.st_mode)) {
        return platform::LoadString(IDS_SHARED_COMM_FOLDER_NO_DIR).arg(folder);
    }
    if (info.st_uid != getuid()) {
        return platform::LoadString(IDS_SHARED_COMM_FOLDER_OWNER).arg(folder);
    }
    // Any group or other permission bit makes the folder unusable. The message shows the mode as
    // three octal digits, e.g. 755 for mode 0755.
    if ((info.st_mode & 077) != 0) {
        return platform::LoadString(IDS_SHARED_COMM_FOLDER_OPEN)
            .arg(folder)
            .arg(info.st_mode & 0777, 3, 8, QChar(u'0'));
    }
    return {};
}

} // namespace

// Finds the folder anew on every call and creates it when it is missing, so each caller sees the
// folder's current state.
QString CommFolder(QString* pProblem)
{
    const auto refuse = [pProblem](const QString& problem) {
        if (pProblem != nullptr) {
            *pProblem = problem;
        }
        return QString();
    };
    const QStringList candidates = FolderCandidates();
    // When no candidate fits, this last one is used without a length check.
    QString folder = candidates.last(); // short in any case
    for (const QString& candidate : candidates) {
        // The limit counts encoded bytes, as the socket address does. With Linux's 108-byte
        // sun_path and the 28-character parent name, kLongestFolder is 108 - 2 - (10 + 1 + 28) =
        // 67.
        if (static_cast<std::size_t>(QFile::encodeName(candidate).size()) <= kLongestFolder) {
            folder = candidate;
            break;
        }
    }
    // mkdir never follows a link in the folder's place; FolderProblem then refuses it.
    if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        return refuse(platform::LoadString(IDS_SHARED_COMM_FOLDER_FAILED).arg(folder));
    }
    const QString problem = FolderProblem(folder);
    if (!problem.isEmpty()) {
        return refuse(problem);
    }
    // A message left from an earlier call must not survive a success.
    if (pProblem != nullptr) {
        pProblem->clear();
    }
    return folder;
}

// For example, pid 4711 and KOMMUNIKATIONSFENSTER_CHILD give 4711.KOMMUNIKATIONSFENSTER_CHILD.
QString CommSocketName(pid_t pid, const QString& name)
{
    return QStringLiteral("%1.%2").arg(pid).arg(name);
}

// Goes through CommFolder each time, so the folder is created if needed and checked again for
// every path.
QString CommWindow::SocketPath() const
{
    if (IsNull()) {
        return {};
    }
    const QString folder = CommFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + CommSocketName(pid, csName);
}

// Asks the kernel for the process and user at the other end of a connected Unix socket. A reply of
// unexpected length counts as failure.
bool PeerCredentials(int fd, pid_t& pid, uid_t& uid)
{
    struct ucred credentials
    {};
    socklen_t length = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) {
        return false;
    }
    pid = credentials.pid;
    uid = credentials.uid;
    return true;
}

// Returns a connected descriptor that the caller must close, or -1.
int ConnectToWindow(const CommWindow& window)
{
    const QByteArray path = QFile::encodeName(window.SocketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs one byte left over for the terminator, which the zeroed address already
    // holds.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    int result;
    do {
        result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    pid_t peerPid = 0;
    uid_t peerUid = 0;
    // The socket file's name alone proves nothing. Only a listener whose process id is the
    // window's and whose user is ours is accepted.
    if (result != 0 || !PeerCredentials(fd, peerPid, peerUid) || peerPid != window.pid || peerUid != getuid()) {
        close(fd);
        return -1;
    }
    return fd;
}

// Connects and hangs up at once without sending a frame, so the listener sees a connection closed
// before any header arrives.
bool IsWindow(const CommWindow& window)
{
    const int fd = ConnectToWindow(window);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

CommWindow FindWindowOfProcess(pid_t pid, const QString& name)
{
    const QString folder = CommFolder();
    if (pid <= 0 || folder.isEmpty()) {
        return {};
    }
    const QString prefix = QStringLiteral("%1.").arg(pid);
    // System is needed to list socket files, which are neither regular files nor folders. The
    // prefix ends in a dot, so process 12 does not match the entries of process 123.
    const QStringList entries = QDir(folder).entryList({prefix + u'*'}, QDir::System | QDir::Files);
    for (const QString& entry : entries) {
        const QString entryName = entry.mid(prefix.size());
        // The name is compared without regard to case, and the window takes the spelling found on
        // disk, so its path matches the socket file.
        if (entryName.size() >= 80 || entryName.compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const CommWindow window{pid, entryName};
        if (IsWindow(window)) {
            return window;
        }
    }
    return {};
}

CommWindow WaitForWindowOfProcess(pid_t pid, const QString& name, int tries, int intervalMs)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        const CommWindow window = FindWindowOfProcess(pid, name);
        if (!window.IsNull()) {
            return window;
        }
        if (attempt + 1 < tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
        }
    }
    return {};
}
