#pragma once

#include "updater/UpdateParameters.h"

#include <QString>

class CZephyrelDlg;

// The updater's side of the talk with the main program, as the dialog and its pages use it.
class UpdateChannel
{
public:
    virtual ~UpdateChannel() = default;

    // Opens the updater's communication window; its notifications go to dialog.
    virtual bool CreateMyWindow(CZephyrelDlg* dialog) = 0;
    // The parameters last received (all empty before the first).
    virtual UpdateParameters Parameters() const = 0;
    // Asks the main program to close and waits until it is gone, at most about 10 seconds.
    virtual void RequestClose() = 0;
    // Asks the main program to delete this updater's file and folder once the updater has ended.
    virtual bool RequestDelete() = 0;
    // Starts a program by its command line and looks for its communication window.
    virtual bool CreateNewProcess(const QString& cmdLine) = 0;
};
