// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/OutputWindowSink.h"

#include "main/ui/CDlgOutput.h"

OutputWindowSink::OutputWindowSink(CDlgOutput* pWindow) : m_pWindow(pWindow) {}

bool OutputWindowSink::IsOpen() const
{
    return m_pWindow != nullptr && m_pWindow->IsOpen();
}

void OutputWindowSink::SetTitle(const QString& title)
{
    if (IsOpen()) {
        m_pWindow->setWindowTitle(title);
    }
}

void OutputWindowSink::AppendLine(const QString& line)
{
    if (IsOpen()) {
        m_pWindow->GetTextCtrl().AppendLine(line);
    }
}

void OutputWindowSink::AppendLines(std::span<QString> lines)
{
    if (IsOpen()) {
        m_pWindow->GetTextCtrl().AppendLines(lines);
    }
}

void OutputWindowSink::ScrollToEnd()
{
    if (IsOpen()) {
        m_pWindow->GetTextCtrl().ScrollToEnd();
    }
}

void OutputWindowSink::OutputEnded()
{
    if (IsOpen()) {
        m_pWindow->OnOutputEnded();
    }
}

void OutputWindowSink::RequestClose()
{
    if (IsOpen()) {
        m_pWindow->OnCloseRequest();
    }
}

void OutputWindowSink::SetClosedHandler(std::function<void()> onClosed)
{
    QObject::disconnect(m_closedConnection);
    if (onClosed && m_pWindow != nullptr) {
        // A closed window is always deleted right after (it deletes itself once destroyed).
        m_closedConnection = QObject::connect(m_pWindow.data(), &QObject::destroyed, std::move(onClosed));
    }
}
