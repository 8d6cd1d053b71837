// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/MessageBox.h"
#include "main/engine/run/ConversionHost.h"
#include "tests/support/HeadlessOutputSink.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A host without any window, for tests and benchmarks: output windows are plain lists of the lines the engine
// read from a run's console text (HeadlessOutputSink), the rows are plain records, and every host operation is
// recorded. While it lives it also records the program's message boxes (answering each with its default answer). It
// lives on the UI thread; ProcessEventsUntil runs that thread's events while a batch or a run works on other threads.
class HeadlessHost : public ConversionHost
{
public:
    HeadlessHost();
    ~HeadlessHost() override;

    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    std::shared_ptr<IOutputSink> CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                    bool conversionRun) override;
    void EnableStartButtons(bool enable) override;
    void SetStatusBarText(const QString& text) override;
    SlotRect NormalWindowRect() const override { return m_rcWindow; }
    void PlayEndSound(int resourceId) override;
    void BatchEnded() override;

    // Settings of the simulated window.
    void SetNormalWindowRect(const SlotRect& rect) { m_rcWindow = rect; }
    void SetWindowCreationFails(bool fails) { m_bWindowCreationFails = fails; }
    // Called with each new output window, for example to close it later as a user would.
    void SetWindowOpenedHook(std::function<void(const std::shared_ptr<HeadlessOutputSink>&)> hook)
    {
        m_windowOpened = std::move(hook);
    }

    // Runs the UI thread's events until done() holds (true) or timeoutMs have passed (false). done() is looked
    // at after each event, so whatever makes it true must reach this thread as an event (a call or a post).
    bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs);
    // The same until the scheduler of the current batch has ended.
    bool WaitForBatchEnd(int timeoutMs);
    // Forgets that a batch ended, before the next one starts.
    void ClearBatchEnded() { m_bBatchEnded = false; }

    // What happened, in order.
    const std::vector<std::shared_ptr<HeadlessOutputSink>>& Windows() const { return m_windows; }
    QStringList RowStatusHistory(int row) const { return m_rowStatuses.value(row); }
    const QStringList& StatusBarTexts() const { return m_statusBarTexts; }
    const QList<bool>& StartButtonStates() const { return m_startButtonStates; }
    const QList<int>& EndSounds() const { return m_endSounds; }
    const QList<platform::MessageBoxRequest>& MessageBoxes() const { return m_messageBoxes; }
    QStringList MessageBoxTexts() const;
    // Every host operation and message box, one line each ("sound 141", "box Statistik: ..."), in order.
    const QStringList& Events() const { return m_events; }

protected:
    void RowStatusChanged(InputRows& list, int row) override;

private:
    SlotRect m_rcWindow;
    bool m_bWindowCreationFails = false;
    bool m_bBatchEnded = false;
    std::function<void(const std::shared_ptr<HeadlessOutputSink>&)> m_windowOpened;
    std::vector<std::shared_ptr<HeadlessOutputSink>> m_windows;
    QMap<int, QStringList> m_rowStatuses;
    QStringList m_statusBarTexts;
    QList<bool> m_startButtonStates;
    QList<int> m_endSounds;
    QList<platform::MessageBoxRequest> m_messageBoxes;
    QStringList m_events;
    platform::MessageBoxHandler m_previousMessageBoxHandler;
};
