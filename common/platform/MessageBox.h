// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

enum class MsgButtons { Ok, YesNo, Choices };
enum class MsgIcon { None, Information, Warning, Error, Question };

// Answers, numbered as the platform's dialog results.
enum MsgResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxRequest
{
    QString text;
    QString caption; // empty: the program's name
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultAnswer = IDOK;
    // With YesNo: own texts for the two buttons (empty: "Ja" and "Nein"); the answers stay IDYES and IDNO.
    QString yesText;
    QString noText;
    // With Choices: one button per text, in this order. The answer is the index of the chosen button, the
    // default answer that of the default button; Escape and the close box choose the last one, which is the
    // one that changes nothing.
    QStringList choices;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// The one way the program tells the user something. Runs on the UI thread (callers on other threads wait)
// and returns the answer. Without an installed handler it prints the text and returns the default answer.
int ShowMessageBox(const MessageBoxRequest& request);
int ShowMessageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);

// Queues the box for the UI thread and returns at once: for a thread that only tells the user something and
// must not wait for the window thread. The box shows once that thread runs, behind what was posted before.
void PostMessageBox(const MessageBoxRequest& request);
void PostMessageBox(const QString& text);

// The window layer installs the real dialog; tests install a handler that records texts and answers.
// Returns the handler that was installed before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
