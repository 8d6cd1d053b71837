// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/OutputSink.h"
#include "main/engine/run/THREAD_PARAM.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The output window of a window-less run: a plain list of the lines the engine hands it, and the percentages.
// It behaves as the real window does towards its run and its slot: it takes nothing once closed, opens at the
// slot's rectangle, stores its rectangle into the slot when it closes while still linked, and never touches a
// slot record that its batch has released. Every call happens on the UI thread.
class HeadlessOutputSink : public IOutputSink
{
public:
    HeadlessOutputSink(const std::shared_ptr<THREAD_PARAM>& run, bool conversionRun);

    bool IsOpen() const override { return m_bOpen; }
    void SetTitle(const QString& title) override { m_csTitle = title; }
    void AppendLine(const QString& line) override;
    void ScrollToEnd() override {}
    void ShowProgress(int percent) override;
    void OutputEnded() override;
    void RequestClose() override { Destroy(); }
    void SetClosedHandler(std::function<void()> onClosed) override { m_onClosed = std::move(onClosed); }

    // The user closes the window with its close box and answers a question about aborting with Yes: the link
    // to the slot goes first, so nothing is stored into it.
    void CloseByUser();

    const QString& Title() const { return m_csTitle; }
    const QStringList& Lines() const { return m_lines; }
    const QList<int>& ReportedPercentages() const { return m_percentages; }
    int Row() const { return m_nRow; }
    bool RunFinished() const { return m_bRunFinished != 0; }
    // Where the window opened: the slot's rectangle, or empty for the default place.
    const SlotRect& OpenedAt() const { return m_rcOpenedAt; }

private:
    void Destroy();

    std::weak_ptr<THREAD_PARAM> m_pRun; // the slot, as long as its batch keeps it
    int m_nRow;
    int m_bRunFinished;
    bool m_bOpen = true;
    SlotRect m_rcOpenedAt;
    QString m_csTitle;
    QStringList m_lines;
    QList<int> m_percentages;
    std::function<void()> m_onClosed;
};
