// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's voice on the desktop's session bus: the end-of-batch notification and the progress on the
// task bar or dock entry. The bus is reached at the first message, not at start; without a session bus (over
// ssh, in a bare X session) every call does nothing. Calls never wait for an answer. UI thread only.
class DesktopBus
{
public:
    // appId: the desktop file's name without ".desktop".
    explicit DesktopBus(QString appId);

    // A desktop notification titled "Kestrix" with the text.
    void Notify(const QString& text);
    // The entry's progress, 0 to 1, shown.
    void ShowProgress(double progress);
    // The entry without progress.
    void HideProgress();

private:
    bool Connected();
    void SendProgress(double progress, bool visible);

    QString m_csAppId;
    int m_nLastPermille = -1; // the progress last sent, so that a batch sends each step once
};
