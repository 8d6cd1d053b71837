// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/COPYDATASTRUCT.h"
#include "common/commwnd/CommWindow.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

// A program's communication window: a socket endpoint named from the own process id and a fixed name,
// served by the thread that owns this object (the user-interface thread). Each message arrives as one
// connection; the connecting process and user are taken from the socket (SO_PEERCRED), never from the
// message. Messages of other users are dropped unread. Every other message goes to OnCopyData, and the
// sender, which waits meanwhile, gets its result back.
class CommEndpoint : public QObject
{
    Q_OBJECT

public:
    explicit CommEndpoint(QObject* parent = nullptr);
    ~CommEndpoint() override;

    CommEndpoint(const CommEndpoint&) = delete;
    CommEndpoint& operator=(const CommEndpoint&) = delete;

    // Creates the endpoint under the fixed name; a stale socket of the same name is replaced.
    // False when the private folder or the socket cannot be made.
    bool Create(const QString& name);
    // Closes the endpoint and removes its socket; the window is gone for every other process.
    void Destroy();

    bool IsCreated() const;
    // Why the last Create failed, in German for a message to the user; empty after a success.
    const QString& CreateError() const { return m_csCreateError; }
    // The own window; null before Create.
    CommWindow Window() const { return m_window; }

protected:
    // Handles one message on the owning thread. sender is the peer's window: its process from the socket,
    // its fixed name from the message. data is valid during the call only. The result goes back to the
    // sender.
    virtual qint64 OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data) = 0;

private:
    struct Connection;

    void OnNewConnection();
    void OnReadable(int fd);
    void CloseConnection(int fd);

    int m_nListenFd = -1;
    QSocketNotifier* m_pListenNotifier = nullptr;
    QByteArray m_socketPath;
    std::map<int, std::unique_ptr<Connection>> m_connections;
    CommWindow m_window;
    QString m_csCreateError;
};
