// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>
#include <utility>

namespace platform {

// True on the thread that owns every window (the application's thread), and when no application exists.
inline bool IsUiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

// Runs fn on the UI thread and returns its result; the calling thread waits, as a sent window message does.
// On the UI thread itself fn runs at once, so the UI thread never waits on itself.
template <typename Fn> auto CallOnUiThread(Fn&& fn) -> std::invoke_result_t<Fn&>
{
    using Result = std::invoke_result_t<Fn&>;
    if (IsUiThread()) {
        return fn();
    }
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<Fn>(fn), Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&result, &fn] { result = fn(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

// Queues fn for the UI thread and returns at once, as a posted window message does.
template <typename Fn> void PostToUiThread(Fn&& fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, std::forward<Fn>(fn), Qt::QueuedConnection);
}

} // namespace platform
