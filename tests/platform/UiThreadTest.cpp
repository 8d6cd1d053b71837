// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/UiThread.h"
#include "common/platform/MessageBox.h"

#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// Lets the UI thread handle queued calls until done is set.
void RunEventsUntil(const std::atomic<bool>& done)
{
    // The 10-second deadline turns a call that never comes back into a failure instead of a hang,
    // and the 10 ms limit on processEvents makes the loop check done again often.
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(done.load()) << "the call never came back";
}

TEST(UiThread, AWorkerWaitsForTheResultComputedOnTheUiThread)
{
    QThread* uiThread = QThread::currentThread();
    std::atomic<bool> done{false};
    QThread* ranOn = nullptr;
    int result = 0;
    // The worker blocks inside CallOnUiThread until the main thread runs the lambda, so the main
    // thread must pump events before joining or both would wait forever.
    std::thread worker([&] {
        result = platform::CallOnUiThread([&] {
            ranOn = QThread::currentThread();
            return 41 + 1;
        });
        // done is set only after result is written, and join follows, so reading result afterwards
        // sees the value.
        done = true;
    });
    RunEventsUntil(done);
    worker.join();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn, uiThread);
}

TEST(UiThread, OnTheUiThreadTheCallRunsAtOnce)
{
    bool ran = false;
    // Called on the UI thread itself the lambda runs synchronously, both for a void result and for
    // a returned QString.
    platform::CallOnUiThread([&] { ran = true; });
    EXPECT_TRUE(ran) << "a queued call would have deadlocked or run later";
    EXPECT_EQ(platform::CallOnUiThread([] { return QStringLiteral("x"); }), QStringLiteral("x"));
}

TEST(UiThread, PostedCallsRunLaterInOrder)
{
    QList<int> order;
    // PostToUiThread only queues, even from the UI thread, so nothing has run until processEvents
    // delivers both calls in posting order.
    platform::PostToUiThread([&] { order.append(1); });
    platform::PostToUiThread([&] { order.append(2); });
    EXPECT_TRUE(order.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (QList<int>{1, 2}));
}

TEST(UiThread, MessageBoxesFromAWorkerShowOnTheUiThread)
{
    MessageBoxRecorder boxes;
    // The answer queued here must be what ShowMessageBox hands back to the worker.
    boxes.QueueAnswer(platform::IDNO);
    std::atomic<bool> done{false};
    int answer = 0;
    std::thread worker([&] {
        answer = platform::ShowMessageBox(QStringLiteral("Frage?"), platform::MsgButtons::YesNo,
                                          platform::MsgIcon::Question);
        done = true;
    });
    RunEventsUntil(done);
    worker.join();
    EXPECT_EQ(answer, platform::IDNO);
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Frage?"));
    EXPECT_EQ(boxes.Boxes()[0].icon, platform::MsgIcon::Question);
}

TEST(UiThread, APostedMessageBoxLeavesItsWorkerGoingAndShowsInOrderLater)
{
    MessageBoxRecorder boxes;
    std::thread worker([] {
        // PostMessageBox does not wait for an answer, so the worker finishes before any box
        // appears.
        platform::PostMessageBox(QStringLiteral("Erste"));
        platform::PostMessageBox(QStringLiteral("Zweite"));
    });
    worker.join(); // returns although the UI thread has taken no event yet
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite")}));
}

} // namespace
