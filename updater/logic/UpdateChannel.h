// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/UpdateParameters.h"

#include <QString>

class QObject;

// The updater's side of the talk with the main program, as the dialog, its pages and the install sequence
// use it.
class UpdateChannel
{
public:
    // What the communication window tells its dialog, on the user-interface thread.
    class Events
    {
    public:
        // Notifications (the counterpart of WM_USER+1's wParam).
        // kNotifyUnknownRecord: the main program sent a parameter block of a version this updater does not
        // know; nothing was taken.
        enum { kNotifyShowText = 4, kNotifyStartTest = 5, kNotifyUnknownRecord = 6 };

        virtual ~Events() = default;
        // The parameters name the dialog's title.
        virtual void OnWindowTitle(const QString& title) = 0;
        // A notification; always answered with 0.
        virtual int OnCommNotify(int nKind, const QString& text = QString()) = 0;
    };

    virtual ~UpdateChannel() = default;

    // Opens the updater's communication window; its notifications go to events while pContext lives.
    virtual bool CreateMyWindow(QObject* pContext, Events& events) = 0;
    // The parameters last received (all empty before the first).
    virtual UpdateParameters Parameters() const = 0;
    // Asks the main program to close and waits until it is gone, at most about 10 seconds.
    virtual void RequestClose() = 0;
    // Asks the main program to delete this updater's file and folder once the updater has ended.
    virtual bool RequestDelete() = 0;
    // Starts a program by its command line and looks for its communication window.
    virtual bool CreateNewProcess(const QString& cmdLine) = 0;
};
