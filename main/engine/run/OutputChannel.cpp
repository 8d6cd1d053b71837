#include "main/engine/run/OutputChannel.h"

#include "common/platform/UiThread.h"
#include "main/engine/run/OutputSink.h"

#include <algorithm>
#include <chrono>

namespace {

// The longest the UI thread hands texts to the window in one turn before it serves its other events (input,
// repaints) again.
constexpr std::chrono::milliseconds kTurn{8};

std::size_t BytesOf(const QString& text)
{
    return static_cast<std::size_t>(text.size()) * sizeof(QChar);
}

} // namespace

std::shared_ptr<OutputChannel> OutputChannel::Open(const std::shared_ptr<IOutputSink>& sink,
                                                   std::size_t maxPendingBytes)
{
    std::shared_ptr<OutputChannel> channel(new OutputChannel(sink, maxPendingBytes));
    if (sink && sink->IsOpen()) {
        sink->SetClosedHandler([weak = std::weak_ptr<OutputChannel>(channel)]() {
            if (const std::shared_ptr<OutputChannel> open = weak.lock()) {
                open->OnWindowClosed();
            }
        });
    } else {
        channel->OnWindowClosed();
    }
    return channel;
}

OutputChannel::OutputChannel(const std::shared_ptr<IOutputSink>& sink, std::size_t maxPendingBytes)
    : m_nMaxPendingBytes(maxPendingBytes), m_pSink(sink)
{}

OutputChannel::~OutputChannel() = default;

bool OutputChannel::Put(QString text)
{
    if (platform::IsUiThread()) {
        // A run on the UI thread (the version query) cannot hand texts on for later: the window takes each at once.
        if (m_pSink && !m_closed.IsRaised()) {
            if (m_pSink->OnOutputText(text) > 0) {
                m_bErrorLine = true;
            }
            if (!m_pSink->IsOpen()) {
                OnWindowClosed();
            }
        }
        return IsWindowOpen();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bWindowClosed) {
        return false;
    }
    m_nPendingBytes += BytesOf(text);
    m_nPeakBytes = std::max(m_nPeakBytes, m_nPendingBytes);
    m_texts.push_back(std::move(text));
    if (!m_bTurnPosted) {
        m_bTurnPosted = true;
        PostTurn();
    }
    // Backpressure only beyond the bound: below it the reader never waits for the window.
    m_changed.wait(lock, [this]() { return m_bWindowClosed || m_nPendingBytes <= m_nMaxPendingBytes; });
    return !m_bWindowClosed;
}

bool OutputChannel::AllDelivered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bWindowClosed || m_texts.empty() || !m_pSink;
}

void OutputChannel::Detach()
{
    if (m_pSink) {
        m_pSink->SetClosedHandler({});
        m_pSink.reset();
    }
}

std::size_t OutputChannel::PeakPendingBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPeakBytes;
}

void OutputChannel::PostTurn()
{
    platform::PostToUiThread([self = shared_from_this()]() { self->Deliver(); });
}

void OutputChannel::Deliver()
{
    const auto turnEnd = std::chrono::steady_clock::now() + kTurn;
    for (;;) {
        QString text;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_texts.empty() || m_bWindowClosed || !m_pSink) {
                m_bTurnPosted = false;
                m_changed.notify_all();
                return;
            }
            text = std::move(m_texts.front());
            m_texts.pop_front();
            const bool wasOverBound = m_nPendingBytes > m_nMaxPendingBytes;
            m_nPendingBytes -= BytesOf(text);
            if (wasOverBound && m_nPendingBytes <= m_nMaxPendingBytes) {
                m_changed.notify_all();
            }
        }
        if (m_pSink->OnOutputText(text) > 0) {
            m_bErrorLine = true;
        }
        if (!m_pSink->IsOpen()) {
            OnWindowClosed();
        } else if (std::chrono::steady_clock::now() >= turnEnd) {
            PostTurn(); // the next turn queues behind whatever else waits for the UI thread
            return;
        }
    }
}

void OutputChannel::OnWindowClosed()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bWindowClosed = true;
        m_texts.clear();
        m_nPendingBytes = 0;
    }
    m_changed.notify_all();
    m_closed.Raise();
}
