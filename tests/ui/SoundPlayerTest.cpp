// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/SoundPlayer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Points the sound library at another server for one test and puts back what was there.
class SoundServerOverride
{
public:
    explicit SoundServerOverride(const QByteArray& server)
    {
        if (qEnvironmentVariableIsSet(kName)) {
            m_previous = qgetenv(kName);
        }
        qputenv(kName, server);
    }
    ~SoundServerOverride()
    {
        if (m_previous) {
            qputenv(kName, *m_previous);
        } else {
            qunsetenv(kName);
        }
    }

private:
    static constexpr char kName[] = "PULSE_SERVER";
    std::optional<QByteArray> m_previous;
};

TEST(SoundPlayer, WithoutAServerTheSoundIsSilent)
{
    SoundServerOverride server("unix:/nonexistent/socket");
    SoundPlayer player;
    EXPECT_TRUE(player.Play(140));
    EXPECT_TRUE(player.Play(141)) << "the next sound cuts off the one before";
    EXPECT_FALSE(player.Play(142)) << "no such sound";
}

// True while the peer keeps the connection open: everything it sent is read, and nothing says it has gone.
bool PeerStillConnected(int connection)
{
    char buffer[4096];
    ssize_t got = 0;
    while ((got = recv(connection, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0) {
    }
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// A server that takes the connection but never answers leaves the playing thread waiting inside the sound
// library until the library gives up. Neither the next sound nor the end of the player may wait for that: the
// connection is still open after both.
TEST(SoundPlayer, AServerThatNeverAnswersHoldsUpNobody)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("pulse")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    SoundServerOverride server("unix:" + path);
    int connection = -1;
    {
        SoundPlayer player;
        EXPECT_TRUE(player.Play(140));
        pollfd pending{listener, POLLIN, 0};
        ASSERT_EQ(poll(&pending, 1, 10000), 1) << "the sound library never connected";
        connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        ASSERT_GE(connection, 0);
        EXPECT_TRUE(player.Play(141));
        EXPECT_TRUE(PeerStillConnected(connection)) << "the next sound waited for the server";
    }
    EXPECT_TRUE(PeerStillConnected(connection)) << "the end of the player waited for the server";
    // Closing lets the thread left behind end.
    close(connection);
    close(listener);
}

} // namespace
