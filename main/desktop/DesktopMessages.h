// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

// What the program says to the desktop over the session bus, as the arguments of the calls: a notification
// when a batch has ended, and the progress on the program's entry in the task bar or dock.

inline constexpr char kNotificationsService[] = "org.freedesktop.Notifications";
inline constexpr char kNotificationsPath[] = "/org/freedesktop/Notifications";
inline constexpr char kNotificationsInterface[] = "org.freedesktop.Notifications";
inline constexpr char kLauncherEntryInterface[] = "com.canonical.Unity.LauncherEntry";
inline constexpr char kLauncherEntryPath[] = "/com/canonical/unity/launcherentry/kestrix";

// The arguments of Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
// title "Kestrix", the text as its body, the icon and desktop entry of the program (appId, the desktop file's
// name without ".desktop"), the server's own timeout.
QVariantList NotificationArguments(const QString& appId, const QString& body);

// The arguments of the signal Update(app_uri, properties): "application://<appId>.desktop" and the progress
// (0 to 1) with "progress-visible".
QVariantList LauncherEntryArguments(const QString& appId, double progress, bool visible);
