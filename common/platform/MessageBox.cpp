// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/MessageBox.h"

#include "common/platform/UiThread.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace platform {
namespace {

// g_handlerMutex guards g_handler, because SetMessageBoxHandler may replace it from any thread
// while boxes are being shown.
QMutex g_handlerMutex;
MessageBoxHandler g_handler;

// Returns a copy taken under the lock, so the handler itself runs with the mutex released and may
// call SetMessageBoxHandler without blocking on it.
MessageBoxHandler CurrentHandler()
{
    QMutexLocker lock(&g_handlerMutex);
    return g_handler;
}

// On the UI thread.
int ShowNow(const MessageBoxRequest& request)
{
    MessageBoxHandler handler = CurrentHandler();
    if (handler) {
        return handler(request);
    }
    std::fprintf(stderr, "%s\n", request.text.toUtf8().constData());
    return request.defaultAnswer;
}

} // namespace

int ShowMessageBox(const MessageBoxRequest& request)
{
    // Capturing request by reference relies on CallOnUiThread making the caller wait until the box
    // has been answered.
    return CallOnUiThread([&request]() -> int { return ShowNow(request); });
}

int ShowMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon)
{
    MessageBoxRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.defaultAnswer = buttons == MsgButtons::YesNo ? IDYES : IDOK; // the first button, as the platform does
    return ShowMessageBox(request);
}

void PostMessageBox(const MessageBoxRequest& request)
{
    // Captured by value, because the caller returns at once and its request may be gone before the
    // UI thread shows the box.
    PostToUiThread([request]() { ShowNow(request); });
}

void PostMessageBox(const QString& text)
{
    MessageBoxRequest request;
    request.text = text;
    PostMessageBox(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    QMutexLocker lock(&g_handlerMutex);
    // The swap leaves the previous handler in the parameter, which is what gets returned.
    std::swap(g_handler, handler);
    return handler;
}

} // namespace platform
