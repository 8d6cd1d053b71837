// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <vector>

class QSocketNotifier;

// One program per desktop: the first start of a user on a display listens on a socket in the user's private
// communication folder; a later start with the same settings file hands its files to it and ends. The socket's
// name is made from the display and the settings file, so that programs with settings of their own (a
// portable installation, a test's folder) stay apart. The first start holds a lock beside the socket for its
// whole life: two starts at the same moment never both take the place, and a socket left by a crash is known
// as stale. Only a process of the same user is listened to or handed files (SO_PEERCRED).
class DesktopInstance : public QObject
{
    Q_OBJECT

public:
    // display: the one the window library connects to ($WAYLAND_DISPLAY, $DISPLAY or -display); empty when
    // there is none, and then every start is a program of its own.
    DesktopInstance(const QByteArray& display, const QString& settingsFile);
    ~DesktopInstance() override;

    DesktopInstance(const DesktopInstance&) = delete;
    DesktopInstance& operator=(const DesktopInstance&) = delete;

    // Takes the desktop's place when it is free; false when another program holds it (or there is no display
    // or folder to have a place in).
    bool Claim();
    // Hands the files (absolute local names) to the program that holds the place and waits until it took
    // them. False when none took them within a few seconds: the caller then opens a window of its own.
    bool HandOver(const std::vector<QByteArray>& localNames) const;
    // After Claim, once the event loop can run: takes the files of later starts.
    bool Listen();

    const QString& SocketPath() const { return m_csSocketPath; }

Q_SIGNALS:
    // The files of a later start, as absolute local names; emitted also when there are none (it wants the
    // window in front).
    void FilesHandedOver(const std::vector<QByteArray>& localNames);

private:
    void OnConnection();

    QString m_csSocketPath;
    int m_nLockFd = -1;
    int m_nListenFd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
};

// The message a start hands over, and its reading; bounded, so that a broken message never takes the
// window's memory. False for anything that is not a whole message.
QByteArray EncodeHandOver(const std::vector<QByteArray>& localNames);
bool DecodeHandOver(const QByteArray& message, std::vector<QByteArray>* localNames);
