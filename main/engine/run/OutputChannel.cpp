#include "main/engine/run/OutputChannel.h"

#include "common/platform/UiThread.h"
#include "main/engine/run/OutputSink.h"

#include <algorithm>
#include <chrono>

namespace {

// The longest the UI thread hands text to the window in one turn before it serves its other events (input,
// repaints) again.
constexpr std::chrono::milliseconds kTurn{8};
// The window takes the output in slices of this many bytes; the turn's time is checked between them.
constexpr std::size_t kSliceBytes = 32 * 1024;
// A taken block whose memory grew beyond this (the window was busy during a flood) is given back rather than
// kept for the rest of the run.
constexpr std::size_t kKeptBytes = 2 * 1024 * 1024;
// Reading waits for room for at least one small read, unless nothing waits at all.
constexpr std::size_t kMinRoomBytes = 4096;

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

std::size_t OutputChannel::WaitForRoom(std::size_t maxBytes)
{
    if (platform::IsUiThread()) {
        // A run on the UI thread hands every text to the window at once: nothing ever waits.
        return IsWindowOpen() ? maxBytes : 0;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::size_t wanted = std::min(kMinRoomBytes, m_nMaxPendingBytes);
    m_bReaderWaits = true;
    m_changed.wait(lock, [this, wanted]() {
        return m_bWindowClosed || m_nPendingBytes == 0 || m_nPendingBytes + wanted <= m_nMaxPendingBytes;
    });
    m_bReaderWaits = false;
    if (m_bWindowClosed) {
        return 0;
    }
    const std::size_t room = m_nMaxPendingBytes > m_nPendingBytes ? m_nMaxPendingBytes - m_nPendingBytes : 0;
    return std::clamp<std::size_t>(room, 1, std::max<std::size_t>(maxBytes, 1));
}

bool OutputChannel::Put(const char* data, std::size_t size)
{
    if (platform::IsUiThread()) {
        // A run on the UI thread (the version query) cannot hand output on for later: the window takes it at
        // once.
        if (m_pSink && !m_closed.IsRaised()) {
            m_csSlice.truncate(0);
            m_decoder.DecodeAppend(data, size, m_csSlice);
            Hand(m_csSlice);
        }
        return IsWindowOpen();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bWindowClosed) {
        return false;
    }
    m_aWaiting.insert(m_aWaiting.end(), data, data + size);
    m_nPendingBytes += size;
    m_nPeakBytes = std::max(m_nPeakBytes, m_nPendingBytes);
    if (!m_bTurnPosted) {
        m_bTurnPosted = true;
        PostTurn();
    }
    return true;
}

void OutputChannel::PutEnd()
{
    if (platform::IsUiThread()) {
        if (m_pSink && !m_closed.IsRaised()) {
            Hand(m_decoder.Flush());
        }
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnded = true;
    if (!m_bTurnPosted && !m_bWindowClosed) {
        m_bTurnPosted = true;
        PostTurn();
    }
}

void OutputChannel::WaitUntilDelivered()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this]() { return m_bWindowClosed || (m_aWaiting.empty() && !m_bTurnPosted); });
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
        if ((!m_pSink || m_nTaken == m_aTaking.size()) && !TakeWaiting()) {
            return;
        }
        const std::size_t size = std::min(kSliceBytes, m_aTaking.size() - m_nTaken);
        m_csSlice.truncate(0);
        m_decoder.DecodeAppend(m_aTaking.data() + m_nTaken, size, m_csSlice);
        m_nTaken += size;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_bWindowClosed) {
                m_nPendingBytes -= size;
            }
            if (m_bReaderWaits) {
                m_changed.notify_all();
            }
        }
        Hand(m_csSlice);
        if (IsWindowOpen() && std::chrono::steady_clock::now() >= turnEnd) {
            PostTurn(); // the next turn queues behind whatever else waits for the UI thread
            return;
        }
    }
}

bool OutputChannel::TakeWaiting()
{
    // The block just taken becomes the one the runner appends to next: its memory is used again.
    if (m_aTaking.capacity() > kKeptBytes) {
        std::vector<char>().swap(m_aTaking);
    } else {
        m_aTaking.clear();
    }
    m_nTaken = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool open = !m_bWindowClosed && m_pSink;
        if (open && !m_aWaiting.empty()) {
            m_aTaking.swap(m_aWaiting);
            return true;
        }
        if (!open || !m_bEnded || m_bEndTaken) {
            m_bTurnPosted = false;
            m_changed.notify_all();
            return false;
        }
        m_bEndTaken = true;
    }
    // Everything has been taken and the output has ended: its incomplete last character, if any.
    Hand(m_decoder.Flush());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bTurnPosted = false;
    m_changed.notify_all();
    return false;
}

void OutputChannel::Hand(QStringView text)
{
    if (text.isEmpty() || !m_pSink) {
        return;
    }
    if (m_pSink->OnOutputText(text) > 0) {
        m_bErrorLine = true;
    }
    if (!m_pSink->IsOpen()) {
        OnWindowClosed();
    }
}

void OutputChannel::OnWindowClosed()
{
    // Always on the UI thread; the rest of the block being taken is dropped.
    m_nTaken = m_aTaking.size();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bWindowClosed = true;
        std::vector<char>().swap(m_aWaiting);
        m_nPendingBytes = 0;
    }
    m_changed.notify_all();
    m_closed.Raise();
}
