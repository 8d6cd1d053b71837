// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/desktop/DesktopMessages.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

QVariantList NotificationArguments(const QString& appId, const QString& body)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), appId);
    // The order follows Notify's signature. A replaces_id of 0 asks for a new notification, there
    // are no actions, and an expire_timeout of -1 leaves the timeout to the server.
    return {QStringLiteral("Kestrix"), 0u, appId, QStringLiteral("Kestrix"), body, QStringList(), hints, -1};
}

QVariantList LauncherEntryArguments(const QString& appId, double progress, bool visible)
{
    QVariantMap properties;
    // Clamped, so 1.2 is sent as 1 and -0.5 as 0.
    properties.insert(QStringLiteral("progress"), std::clamp(progress, 0.0, 1.0));
    properties.insert(QStringLiteral("progress-visible"), visible);
    return {QStringLiteral("application://%1.desktop").arg(appId), properties};
}
