// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QVariantList>

// A session bus of the test's own (dbus-daemon) and a listener on it that stands in for the desktop: it owns
// "org.freedesktop.Notifications" and records every Notify call and every launcher entry Update signal.
class BusListener : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    BusListener();
    ~BusListener() override;

    // Starts the bus and points DBUS_SESSION_BUS_ADDRESS at it; false when that failed.
    bool Start();

    const QList<QVariantList>& Notifications() const { return m_notifications; }
    const QList<QVariantList>& LauncherUpdates() const { return m_launcherUpdates; }

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);

private Q_SLOTS:
    void OnLauncherUpdate(const QString& appUri, const QVariantMap& properties);

private:
    QProcess m_daemon;
    QString m_csAddress;
    QList<QVariantList> m_notifications;
    QList<QVariantList> m_launcherUpdates;
};
