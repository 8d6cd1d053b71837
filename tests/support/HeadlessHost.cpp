// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HeadlessHost.h"

#include "main/input/InputRows.h"

#include <QEventLoop>
#include <QTimer>

HeadlessHost::HeadlessHost()
{
    // Each box is recorded twice: in the request list and as an event line "box caption: text". It
    // is answered with its default answer, so no test waits on a dialog. The handler that was
    // there before is kept for the destructor.
    m_previousMessageBoxHandler = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
        m_messageBoxes.append(request);
        m_events.append(QStringLiteral("box ") + request.caption + QStringLiteral(": ") + request.text);
        return request.defaultAnswer;
    });
}

HeadlessHost::~HeadlessHost()
{
    // Puts back the earlier handler, because the installed lambda captures this host and must not
    // outlive it.
    platform::SetMessageBoxHandler(m_previousMessageBoxHandler);
}

std::shared_ptr<IOutputSink> HeadlessHost::CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                              bool conversionRun)
{
    // Simulates a failed window creation: the caller gets null, and nothing is recorded or passed
    // to the hook.
    if (m_bWindowCreationFails) {
        return nullptr;
    }
    auto window = std::make_shared<HeadlessOutputSink>(run, conversionRun);
    // The host keeps a shared reference, so a test can inspect the window's lines after the engine
    // has let go of it.
    m_windows.push_back(window);
    if (m_windowOpened) {
        // The hook runs after the window is already in the list.
        m_windowOpened(window);
    }
    return window;
}

void HeadlessHost::EnableStartButtons(bool enable)
{
    m_startButtonStates.append(enable);
    m_events.append(enable ? QStringLiteral("start buttons on") : QStringLiteral("start buttons off"));
}

void HeadlessHost::SetStatusBarText(const QString& text)
{
    m_statusBarTexts.append(text);
    m_events.append(QStringLiteral("status bar ") + text);
}

void HeadlessHost::PlayEndSound(int resourceId)
{
    m_endSounds.append(resourceId);
    m_events.append(QStringLiteral("sound ") + QString::number(resourceId));
}

void HeadlessHost::BatchEnded()
{
    m_bBatchEnded = true;
    m_events.append(QStringLiteral("batch ended"));
}

bool HeadlessHost::ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Everything that can change done() arrives as an event; only the time limit needs a timer of its own.
    bool timedOut = false;
    // The timer's timeout only sets the flag. The loop checks the flag before each wait, so it
    // returns false on the first pass after the timeout event has been processed.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&timedOut]() { timedOut = true; });
    limit.start(timeoutMs);
    QEventLoop loop;
    while (!done()) {
        if (timedOut) {
            return false;
        }
        // WaitForMoreEvents blocks until an event arrives. The timer's own timeout is such an
        // event, so the wait cannot outlast the limit.
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool HeadlessHost::WaitForBatchEnd(int timeoutMs)
{
    return ProcessEventsUntil([this]() { return m_bBatchEnded; }, timeoutMs);
}

QStringList HeadlessHost::MessageBoxTexts() const
{
    QStringList texts;
    for (const platform::MessageBoxRequest& box : m_messageBoxes) {
        texts.append(box.text);
    }
    return texts;
}

void HeadlessHost::RowStatusChanged(InputRows& list, int row)
{
    // Appends the row's current status text to that row's history. operator[] creates an empty
    // list the first time a row appears.
    m_rowStatuses[row].append(list.Row(row).csStatus);
}
