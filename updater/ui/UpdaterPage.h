// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"

#include <atomic>
#include <functional>

class CMyStaticTitel;
class QProgressBar;
class UpdateChannel;
struct UpdaterSettings;

// What both pages of the updater share. A page sits in the dialog below the title strip and reports on
// it, talks to the main program through the channel, draws its frame, and shows "Abbrechen" on its cancel
// button while busy and "Fenster schließen" otherwise. It is handed what it needs and never knows its
// dialog: when the updater is to end, it sends the delete request and emits CloseRequested.
class UpdaterPage : public CDialog
{
    Q_OBJECT

public:
    UpdaterPage(int nIDTemplate, UpdateChannel& channel, CMyStaticTitel& titel, const UpdaterSettings& settings,
                QWidget* pParentWnd = nullptr);

    bool IsBusy() const { return m_bBusy != 0; }

Q_SIGNALS:
    // The main program has been asked to delete the updater; the dialog ends.
    void CloseRequested();

protected:
    void OnOK() override {}
    void paintEvent(QPaintEvent* pEvent) override;

    void SetBusy(bool bBusy);
    // Asks whether the running action is to be cancelled; true for Yes.
    static bool AskCancel();
    // Sends the delete request and ends the updater.
    void CloseUpdater();
    // Puts a progress bar in the place of the template's bar.
    QProgressBar* CreateProgressBar();
    // Runs change on the user-interface thread, unless the page has gone by then. Callable from any thread.
    void Post(std::function<void()> change);

    UpdateChannel& Channel() const { return m_channel; }
    CMyStaticTitel& Titel() const { return m_titel; }
    const UpdaterSettings& Settings() const { return m_settings; }

private:
    UpdateChannel& m_channel;
    CMyStaticTitel& m_titel;
    const UpdaterSettings& m_settings;
    std::atomic<int> m_bBusy{0};
};
