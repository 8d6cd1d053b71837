// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/RunEnd.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/OutputChannel.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/OutputSink.h"
#include "main/engine/run/RunOutput.h"
#include "resources/MainStringIds.h"

#include <QStringList>

#include <span>

RunEnd::RunEnd(std::shared_ptr<IOutputSink> window, std::shared_ptr<OutputChannel> channel,
               std::shared_ptr<RunOutput> output, ConversionHost* host, InputRows* list, int row, bool conversion,
               Handler onEnd)
    : m_pWindow(std::move(window)), m_pChannel(std::move(channel)), m_pOutput(std::move(output)), m_pHost(host),
      m_pList(list), m_nRow(row), m_bConversion(conversion), m_onEnd(std::move(onEnd))
{}

void RunEnd::PostFinished(bool aborted, bool succeeded, bool outputMissing)
{
    m_bAborted = aborted;
    m_bSucceeded = succeeded;
    m_bOutputMissing = outputMissing;
    Post(&RunEnd::HandleFinished);
}

void RunEnd::PostRefused(const QString& message)
{
    m_csRefusal = message;
    m_bSucceeded = false;
    m_bOutputMissing = true;
    Post(&RunEnd::HandleFinished);
}

void RunEnd::PostNotStarted(const QString& status, bool countsAsError, const QString& message)
{
    m_csStatus = status;
    m_bCountsAsError = countsAsError;
    m_csMessage = message;
    Post(&RunEnd::HandleNotStarted);
}

void RunEnd::Post(void (RunEnd::*handle)())
{
    // A run on the UI thread itself (the version query of a test) has shown every text already.
    if (platform::IsUiThread()) {
        (this->*handle)();
        return;
    }
    platform::PostToUiThread([self = shared_from_this(), handle]() { (self.get()->*handle)(); });
}

void RunEnd::HandleFinished()
{
    if (m_pChannel && !m_pChannel->AllDelivered()) {
        // The window still takes the last texts in turns: the end queues up behind the next turn.
        platform::PostToUiThread([self = shared_from_this()]() { self->HandleFinished(); });
        return;
    }
    // Every text has been read by now. A window closed before this answer aborted its run, however the output
    // ended.
    bool aborted = m_bAborted.load();
    if (m_pWindow && !m_pWindow->IsOpen() && m_csRefusal.isEmpty()) {
        aborted = true;
    }
    // The verdict is the run's own record's, with a window or without one. A query's text names no duration:
    // only its "Error" lines count.
    bool succeeded = m_bSucceeded && !m_bOutputMissing;
    if (m_pOutput) {
        if (!m_csRefusal.isEmpty()) {
            m_pOutput->OnOutputText(m_csRefusal + QStringLiteral("\r\n"));
        }
        m_pOutput->OnEndOfOutput();
        if (m_bConversion ? m_pOutput->Failed() : m_pOutput->HadErrorLine()) {
            succeeded = false;
        }
    }
    // A finished output takes its name now; why it could not is told before the end.
    if (m_pClaim) {
        succeeded = PlaceOutput(succeeded && !aborted);
    }
    if (m_pOutput) {
        // The window's text closes with the end the row shows.
        m_pOutput->ShowEnd(aborted ? OutputEnd::Aborted : succeeded ? OutputEnd::Finished : OutputEnd::Failed);
    }
    // Only a conversion asks the host: the version query's host may be gone by now (it waits for no run).
    if (m_bConversion && succeeded && m_pWindow && m_pHost != nullptr && m_pHost->State().bAutoClose.load() != 0) {
        platform::PostToUiThread([window = m_pWindow]() { window->RequestClose(); });
    }
    if (m_pList != nullptr && m_pHost != nullptr) {
        HostState& state = m_pHost->State();
        int status = IDS_STATUS_FAILED;
        if (aborted) {
            state.nAborted.fetch_add(1);
            status = IDS_STATUS_ABORTED;
        } else if (succeeded) {
            state.nFinished.fetch_add(1);
            status = IDS_STATUS_FINISHED;
        } else {
            state.nErrors.fetch_add(1);
        }
        m_pHost->SetRowStatus(m_pList, m_nRow, platform::LoadString(status));
    }
    m_bAborted = aborted;
    Complete();
}

void RunEnd::HandleNotStarted()
{
    if (m_pHost != nullptr && m_pList != nullptr) {
        if (!m_csStatus.isEmpty()) {
            m_pHost->SetRowStatus(m_pList, m_nRow, m_csStatus);
        }
        // A row whose converter never ran has failed: the statistic, its icon and the end sound must say so.
        if (m_bCountsAsError) {
            m_pHost->State().nErrors.fetch_add(1);
        }
    }
    // The window shows only the command line; it is let go before the box, as the run is over.
    ReleaseWindow();
    platform::ShowMessageBox(m_csMessage);
    Complete();
}

bool RunEnd::PlaceOutput(bool finished)
{
    if (!finished) {
        m_pClaim->Discard();
        return false;
    }
    if (m_pClaim->Place()) {
        return true;
    }
    ShowLines(m_pClaim->FailureText());
    return false;
}

void RunEnd::ShowLines(const QString& text)
{
    if (!m_pWindow) {
        return;
    }
    QStringList lines = text.split(u'\n');
    m_pWindow->AppendLines(std::span<QString>(lines.data(), static_cast<std::size_t>(lines.size())));
    m_pWindow->ScrollToEnd();
}

void RunEnd::ReleaseWindow()
{
    // The window, the channel and the record that shows into the window belong to the UI thread: their last
    // references end here, not on the runner's.
    if (m_pChannel) {
        m_pChannel->Detach();
        m_pChannel.reset();
    }
    m_pOutput.reset();
    m_pWindow.reset();
}

void RunEnd::Complete()
{
    // A run that did not end "Fertig" leaves no file behind.
    if (m_pClaim) {
        m_pClaim->Discard();
    }
    ReleaseWindow();
    const Handler onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (onEnd) {
        onEnd(m_bAborted.load());
    }
}
