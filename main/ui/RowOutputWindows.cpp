// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/RowOutputWindows.h"

#include "main/engine/run/THREAD_PARAM.h"
#include "main/ui/CDlgOutput.h"

#include <memory>

void RowOutputWindows::Add(CDlgOutput* window, const EINGABE_DATEN* row)
{
    std::erase_if(m_running, [](const auto& entry) { return entry.second == nullptr; });
    m_running[window] = window;
    if (row != nullptr) {
        m_logs[row].window = window;
        Watch(window, row);
    }
}

void RowOutputWindows::Watch(CDlgOutput* window, const EINGABE_DATEN* row)
{
    // The text is taken while the closed window still holds it (it deletes itself afterwards).
    QObject::connect(window, &CDialog::Destroyed, &m_context, [this, window, row] {
        const auto found = m_logs.find(row);
        if (found == m_logs.end() || found->second.window != window) {
            return; // the row has left the list, or a newer run has a window of its own
        }
        Log& log = found->second;
        log.csTitle = window->windowTitle();
        log.lines.clear();
        CTextCtrl& text = window->GetTextCtrl();
        for (int line = 0; line < text.GetLineCount(); ++line) {
            log.lines.append(text.GetLine(line));
        }
    });
}

void RowOutputWindows::AbortRunning()
{
    for (const auto& [key, window] : m_running) {
        if (window != nullptr) {
            window->AbortRun();
        }
    }
}

bool RowOutputWindows::Show(const EINGABE_DATEN* row, QWidget* parent)
{
    const auto found = m_logs.find(row);
    if (found == m_logs.end()) {
        return false;
    }
    Log& log = found->second;
    if (log.window != nullptr && log.window->IsOpen()) {
        log.window->showNormal();
        log.window->raise();
        log.window->activateWindow();
        return true;
    }
    // A window of no run: it never asks before closing and never closes by itself.
    auto run = std::make_shared<THREAD_PARAM>();
    CDlgOutput* window = CDlgOutput::Open(run, false, parent);
    if (window == nullptr) {
        return false;
    }
    window->setWindowTitle(log.csTitle);
    for (const QString& line : log.lines) {
        window->GetTextCtrl().AppendLine(line);
    }
    window->GetTextCtrl().ScrollToEnd();
    log.window = window;
    Watch(window, row);
    return true;
}

void RowOutputWindows::Forget(const EINGABE_DATEN* row)
{
    m_logs.erase(row);
}

void RowOutputWindows::Clear()
{
    m_logs.clear();
}
