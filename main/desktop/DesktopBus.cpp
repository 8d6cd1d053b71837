// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/desktop/DesktopBus.h"

#include "main/desktop/DesktopMessages.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <cmath>
#include <utility>

// The id is kept for every notification and launcher update sent later.
DesktopBus::DesktopBus(QString appId) : m_csAppId(std::move(appId)) {}

bool DesktopBus::Connected()
{
    // Asked on every call, so a session bus that is missing sends nothing and raises no error.
    return QDBusConnection::sessionBus().isConnected();
}

void DesktopBus::Notify(const QString& text)
{
    // Without a session bus the notification is simply dropped.
    if (!Connected()) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kNotificationsService), QLatin1String(kNotificationsPath),
                                       QLatin1String(kNotificationsInterface), QStringLiteral("Notify"));
    call.setArguments(NotificationArguments(m_csAppId, text));
    // Sent without waiting: the answer (the notification's number) is of no use here.
    QDBusConnection::sessionBus().send(call);
}

void DesktopBus::ShowProgress(double progress)
{
    // A thousand steps are finer than any bar shows.
    const int permille = static_cast<int>(std::lround(progress * 1000));
    // HideProgress sets -1, so the first ShowProgress after it always sends.
    if (permille != m_nLastPermille) {
        m_nLastPermille = permille;
        SendProgress(progress, true);
    }
}

void DesktopBus::HideProgress()
{
    // Only the first hide after a show sends; further calls do nothing until progress is shown
    // again.
    if (m_nLastPermille != -1) {
        m_nLastPermille = -1;
        SendProgress(0, false);
    }
}

void DesktopBus::SendProgress(double progress, bool visible)
{
    if (!Connected()) {
        return;
    }
    // A signal on the launcher entry path with no destination, sent without waiting for any
    // answer.
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kLauncherEntryPath),
                                                     QLatin1String(kLauncherEntryInterface), QStringLiteral("Update"));
    signal.setArguments(LauncherEntryArguments(m_csAppId, progress, visible));
    QDBusConnection::sessionBus().send(signal);
}
