// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/CommEndpoint.h"
#include "common/commwnd/UPDATE_PARAM.h"

#include <mutex>

// The answer to a parameter message that was not taken; a taken one is answered with 0.
inline constexpr qint64 kParametersRefused = -1;

// The updater's communication window "KOMMUNIKATIONSFENSTER_CHILD".
//
// Receiving: only messages from the process that started the updater (its parent process at the moment
// this object is made) are accepted; anything else is ignored and changes nothing. An accepted message
// makes its sender the partner window (m_hwndParent). Of the accepted messages only the parameter message
// (kind 1, a whole block of the version this program knows) is handled: the block is stored, WindowTitle is
// emitted with its
// szFenstertitel, in diagnostic mode (bDebug nonzero) ShowText is emitted with the seven fields, and then
// ParametersArrived is emitted through the event queue, so that the main program's sender is released
// before the version test begins. Every later parameter message replaces the block and starts again.
// A block of a record or version this program does not know emits RecordRefused instead and changes
// nothing; a block cut short or overlong is ignored. Both are answered with kParametersRefused.
//
// Sending (callable from any thread): RequestClose, RequestDelete, CreateNewProcess. Their diagnostic
// texts go to ShowText on the user-interface thread, the caller waiting until it is handled, or to the
// program's message box where the protocol says so.
//
// The dialog owns this object, calls CreateMyWindow during its initialisation and connects:
//   WindowTitle(text)   -> set the dialog's window title
//   ShowText(text)      -> show text in a message box with an OK button
//   ParametersArrived() -> start the version test
//   RecordRefused()     -> tell the user that the main program's block is of an unknown version
class CMyCommWndChild : public CommEndpoint
{
    Q_OBJECT

public:
    explicit CMyCommWndChild(QObject* parent = nullptr);

    // Creates the window; false when it cannot be made (then no parameters will ever arrive).
    bool CreateMyWindow();

    // A copy of the block last received; all zero until then. Safe from any thread.
    UPDATE_PARAM GetParameters() const;
    // The main program's window: the sender of the last accepted message, or the program found by
    // CreateNewProcess; null at the start.
    CommWindow GetParentWindow() const;
    // The process whose messages are accepted.
    pid_t GetStarterProcess() const { return m_nStarterPid; }

    // Sends the close request (kind 3) to the main program, then waits while its window still exists,
    // 100 ms at a time and at most 100 times. Returns when the window has gone or the waits are used up.
    void RequestClose();
    // Sends the delete request (kind 2) naming the updater's own program file to the main program;
    // returns the send result (0 when it reached nobody).
    qint64 RequestDelete();
    // Starts a program from a command line of the Windows form (split by the Windows rules, never through a
    // shell; the first element is the program file) and looks for its "KOMMUNIKATIONSFENSTER_PARENT"
    // window, up to 100 times 100 ms apart; a window found becomes the partner window. Returns true when the
    // program was started, whether or not its window was found; a failed start keeps the partner.
    bool CreateNewProcess(const QString& cmdLine);

Q_SIGNALS:
    void WindowTitle(const QString& title);
    void ShowText(const QString& text);
    void ParametersArrived();
    void RecordRefused();

protected:
    qint64 OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data) override;

private:
    void ShowTextOnUiThread(const QString& text);

    mutable std::mutex m_mutex; // guards the two fields below against the senders' threads
    CommWindow m_hwndParent;
    UPDATE_PARAM m_param;
    const pid_t m_nStarterPid;
};
