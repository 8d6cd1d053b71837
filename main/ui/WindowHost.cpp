// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/WindowHost.h"

#include "common/platform/TickCount.h"
#include "common/platform/UiThread.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/RowOutcome.h"
#include "main/input/InputRows.h"
#include "main/journal/ListJournal.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/OutputWindowSink.h"

#include <QApplication>

namespace {

// The desktop file's name the program was given at start; the bare program name where it has none.
QString DesktopAppId()
{
    const QString name = QApplication::desktopFileName();
    return name.isEmpty() ? QStringLiteral("Kestrix") : name;
}

} // namespace

WindowHost::WindowHost(QWidget* pMainWindow) : m_pMainWindow(pMainWindow), m_desktop(DesktopAppId()), m_scheduler(*this)
{}

WindowHost::~WindowHost() = default;

void WindowHost::SetStartButtons(std::vector<QWidget*> buttons)
{
    m_startButtons.assign(buttons.begin(), buttons.end());
}

bool WindowHost::StartBatch(const START_PARAM& start, InputRows& rows)
{
    std::map<int, std::int64_t> sizes;
    for (const int row : BatchRows(start, rows)) {
        sizes[row] = rows.Row(row).nSizeKB;
    }
    m_remaining.Start(sizes, platform::TickCountMs());
    m_csOverall.clear();
    m_bTiming = true;
    if (!m_scheduler.Start(MakeJob(start, rows, *this))) {
        m_bTiming = false;
        return false;
    }
    // Before any of its rows changes: the runs' statuses reach this thread only after this call.
    if (m_pJournal != nullptr) {
        m_pJournal->BatchStarted(start.command, BatchRows(start, rows), State().nCorrectionSeconds.load());
    }
    m_bAbortingAll = false;
    return true;
}

void WindowHost::AbortAllRuns()
{
    if (!IsBatchActive()) {
        return;
    }
    m_bAbortingAll = true;
    m_scheduler.Stop();
    m_windows.AbortRunning();
}

std::shared_ptr<IOutputSink> WindowHost::CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                            bool conversionRun)
{
    CDlgOutput* window = CDlgOutput::Open(run, conversionRun, m_pMainWindow.data());
    if (window == nullptr) {
        return nullptr;
    }
    if (conversionRun) {
        InputRows* list = run->pList;
        m_windows.Add(window, list != nullptr && list->IsValidRow(run->nRow) ? &list->Row(run->nRow) : nullptr);
        if (m_bAbortingAll) {
            window->AbortRun(); // handed its file just before the abort
        }
    }
    return std::make_shared<OutputWindowSink>(window);
}

void WindowHost::EnableStartButtons(bool enable)
{
    for (const QPointer<QWidget>& button : m_startButtons) {
        if (button != nullptr) {
            button->setEnabled(enable);
        }
    }
}

void WindowHost::SetStatusBarText(const QString& text)
{
    // The scheduler clears the text when its batch has ended.
    m_bTiming = m_bTiming && !text.isEmpty();
    m_csOverall = text;
    ShowBatchProgress();
}

void WindowHost::ShowBatchProgress()
{
    if (!m_bTiming) {
        m_desktop.HideProgress();
        if (m_statusBar) {
            m_statusBar(m_csOverall);
        }
        return;
    }
    m_desktop.ShowProgress(m_remaining.PercentDone() / 100.0);
    if (!m_statusBar) {
        return;
    }
    m_statusBar(ProgressWithRemaining(m_csOverall, m_remaining.PercentDone(),
                                      m_remaining.RemainingMs(platform::TickCountMs())));
}

void WindowHost::RowProgress(int row, int percent)
{
    if (m_bTiming) {
        m_remaining.SetProgress(row, percent);
        ShowBatchProgress();
    }
}

SlotRect WindowHost::NormalWindowRect() const
{
    if (m_pMainWindow == nullptr) {
        return SlotRect{};
    }
    const QRect rect = m_pMainWindow->window()->normalGeometry();
    return SlotRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void WindowHost::PlayEndSound(int resourceId)
{
    m_sounds.Play(resourceId);
}

void WindowHost::OutputPathChanged(InputRows& list, int row)
{
    if (m_outputPath) {
        m_outputPath(list, row);
    }
}

void WindowHost::BatchFinished(const QString& statistic)
{
    // Someone who works in another program learns that the batch is over; at the main window or one of the
    // output windows the statistic says it.
    if (QApplication::activeWindow() == nullptr) {
        m_desktop.Notify(statistic);
    }
}

void WindowHost::BatchEnded()
{
    if (m_pJournal != nullptr) {
        m_pJournal->BatchEnded(State().nStop.load() != 0);
    }
    // The handler may start the next batch: it runs after the batch's end has been handled completely.
    if (m_batchEnded) {
        platform::PostToUiThread([alive = std::weak_ptr<int>(m_pAlive), handler = m_batchEnded]() {
            if (alive.lock()) {
                handler();
            }
        });
    }
}

void WindowHost::RowStatusChanged(InputRows& list, int row)
{
    if (m_bTiming && OutcomeOf(list.Row(row).csStatus) != RowOutcome::None) {
        m_remaining.SetFinished(row);
        ShowBatchProgress();
    }
    if (m_pJournal != nullptr) {
        m_pJournal->RowStatusChanged(row);
    }
    if (m_rowStatus) {
        m_rowStatus(list, row);
    }
}
