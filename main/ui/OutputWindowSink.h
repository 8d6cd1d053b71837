// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/OutputSink.h"

#include <QMetaObject>
#include <QPointer>

class CDlgOutput;

// What the runner holds of a real output window: the lines the engine has read go into its text view. The
// window may be closed and deleted while the runner still holds this: IsOpen then answers false and the other
// calls do nothing. Every call happens on the UI thread, as every call of a runner into its window does.
class OutputWindowSink : public IOutputSink
{
public:
    explicit OutputWindowSink(CDlgOutput* pWindow);

    bool IsOpen() const override;
    void SetTitle(const QString& title) override;
    void AppendLine(const QString& line) override;
    void AppendLines(std::span<QString> lines) override;
    void ScrollToEnd() override;
    void OutputEnded() override;
    void RequestClose() override;
    void SetClosedHandler(std::function<void()> onClosed) override;

    // Null once the window has been deleted.
    CDlgOutput* Window() const { return m_pWindow.data(); }

private:
    QPointer<CDlgOutput> m_pWindow;
    QMetaObject::Connection m_closedConnection;
};
