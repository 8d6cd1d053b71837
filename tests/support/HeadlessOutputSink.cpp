// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HeadlessOutputSink.h"

// A window that is not for a conversion run counts as finished from the start. The opening place
// is a copy of the slot's rectangle at creation time.
HeadlessOutputSink::HeadlessOutputSink(const std::shared_ptr<THREAD_PARAM>& run, bool conversionRun)
    : m_pRun(run), m_nRow(run->nRow), m_bRunFinished(conversionRun ? 0 : 1), m_rcOpenedAt(run->rcSlot)
{}

void HeadlessOutputSink::AppendLine(const QString& line)
{
    if (m_bOpen) {
        m_lines.append(line);
    }
}

void HeadlessOutputSink::ShowProgress(int percent)
{
    if (m_bOpen) {
        m_percentages.append(percent);
    }
}

void HeadlessOutputSink::OutputEnded()
{
    if (m_bOpen) {
        m_bRunFinished = 1;
    }
}

void HeadlessOutputSink::CloseByUser()
{
    // The weak link is dropped first, so Destroy finds no slot and stores no rectangle into it.
    m_pRun.reset();
    Destroy();
}

void HeadlessOutputSink::Destroy()
{
    // A second close does nothing, so the closed handler runs at most once.
    if (!m_bOpen) {
        return;
    }
    m_bOpen = false;
    // Locking fails once the batch has released the slot, and then the slot is left alone.
    if (const std::shared_ptr<THREAD_PARAM> run = m_pRun.lock()) {
        // A window-less window never moves: it leaves the place where it opened.
        run->rcSlot = m_rcOpenedAt;
    }
    if (m_onClosed) {
        m_onClosed();
    }
}
