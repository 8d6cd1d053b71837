/*
 * Implements the host callbacks without any window, for runs that need no UI. Each callback
 * records its argument in a list of its own and also appends a line to one shared event log, so a
 * caller can check both what happened and in what order. The constructor installs a message box
 * handler that records every box and answers with the box's default answer. The destructor puts
 * back the handler it replaced. ProcessEventsUntil runs the Qt event loop until a condition holds
 * or a time limit passes, and WaitForBatchEnd uses it to wait for BatchEnded.
 */
#include "engine/CHeadlessHost.h"

#include "engine/CInputRows.h"

#include <QEventLoop>
#include <QTimer>


CHeadlessHost::CHeadlessHost()
{
    m_previousMessageBoxHandler = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
        m_messageBoxes.append(request);
        m_events.append(QStringLiteral("box ") + request.caption + QStringLiteral(": ") + request.text);
        return request.defaultAnswer;
    });
}

CHeadlessHost::~CHeadlessHost()
{
    platform::SetMessageBoxHandler(m_previousMessageBoxHandler);
}

std::shared_ptr<IOutputSink> CHeadlessHost::CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                               bool conversionRun)
{
    // When this is set, no window is made, recorded or announced, and the caller gets null.
    if (m_bWindowCreationFails) {
        return nullptr;
    }
    auto window = std::make_shared<CHeadlessOutputSink>(*this, run, conversionRun);
    m_windows.push_back(window);
    // The opened-window callback is optional and sees each window right after it is recorded.
    if (m_windowOpened) {
        m_windowOpened(window);
    }
    return window;
}

void CHeadlessHost::EnableStartButtons(bool enable)
{
    m_startButtonStates.append(enable);
    m_events.append(enable ? QStringLiteral("start buttons on") : QStringLiteral("start buttons off"));
}

void CHeadlessHost::SetStatusBarText(const QString& text)
{
    m_statusBarTexts.append(text);
    m_events.append(QStringLiteral("status bar ") + text);
}

void CHeadlessHost::PlayEndSound(int resourceId)
{
    m_endSounds.append(resourceId);
    m_events.append(QStringLiteral("sound ") + QString::number(resourceId));
}

void CHeadlessHost::BatchEnded()
{
    m_bBatchEnded = true;
    m_events.append(QStringLiteral("batch ended"));
}

bool CHeadlessHost::ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Everything that can change done() arrives as an event; only the time limit needs a timer of its own.
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    // The timer's timeout is itself an event. WaitForMoreEvents therefore wakes at the limit even
    // when nothing else happens, and timedOut is checked before the next wait.
    QObject::connect(&limit, &QTimer::timeout, [&timedOut]() { timedOut = true; });
    limit.start(timeoutMs);
    QEventLoop loop;
    while (!done()) {
        if (timedOut) {
            return false;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool CHeadlessHost::WaitForBatchEnd(int timeoutMs)
{
    return ProcessEventsUntil([this]() { return m_bBatchEnded; }, timeoutMs);
}

QStringList CHeadlessHost::MessageBoxTexts() const
{
    QStringList texts;
    for (const platform::MessageBoxRequest& box : m_messageBoxes) {
        texts.append(box.text);
    }
    return texts;
}

void CHeadlessHost::RowStatusChanged(CInputRows& list, int row)
{
    // operator[] creates a row's list at its first change, so each row keeps its whole status
    // history in order.
    m_rowStatuses[row].append(list.Row(row).csStatus);
}
