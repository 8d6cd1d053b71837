// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/BusListener.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>

namespace {

// Connection name for the listener's private bus connection, so the destructor can disconnect
// exactly that connection.
const QString kListenerName = QStringLiteral("kestrix-test-listener");

} // namespace

BusListener::BusListener() = default;

// Drops the named connection before stopping the daemon, and kills and reaps the daemon only if it
// is still running, so a failed Start leaves nothing to clean up.
BusListener::~BusListener()
{
    QDBusConnection::disconnectFromBus(kListenerName);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool BusListener::Start()
{
    // --nofork keeps dbus-daemon as this child process so kill() reaches it; --print-address=1
    // writes the bus address to standard output, which the loop below reads.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Polls in 100 ms steps for up to 10 s until a whole address line is there; if none comes, the
    // read gives an empty address and Start returns false.
    while (!m_daemon.canReadLine() && clock.elapsed() < 10000) {
        m_daemon.waitForReadyRead(100);
    }
    m_csAddress = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_csAddress.isEmpty()) {
        return false;
    }
    // Sets the variable for this process, so code created after Start finds the private bus
    // instead of the user's session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_csAddress.toUtf8());
    QDBusConnection bus = QDBusConnection::connectToBus(m_csAddress, kListenerName);
    // The && chain stops at the first failing step: connect, own the notification service, export
    // the public slots, then match Update signals from any sender and path.
    return bus.isConnected() && bus.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
           bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                              QDBusConnection::ExportAllSlots) &&
           bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                       QStringLiteral("Update"), this, SLOT(OnLauncherUpdate(QString, QVariantMap)));
}

// Stores all eight arguments in call order and returns the count after appending, so ids run 1, 2,
// 3 and replacesId never replaces an earlier entry.
uint BusListener::Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                         const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
{
    m_notifications.append(QVariantList{appName, replacesId, appIcon, summary, body, actions, hints, timeout});
    return static_cast<uint>(m_notifications.size());
}

void BusListener::OnLauncherUpdate(const QString& appUri, const QVariantMap& properties)
{
    m_launcherUpdates.append(QVariantList{appUri, properties});
}
