// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputChannel.h"

#include "common/platform/UiThread.h"
#include "main/engine/run/OutputSink.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>

namespace {

// The longest the UI thread hands text to the window in one turn before it serves its other events (input,
// repaints) again.
constexpr std::chrono::milliseconds kTurn{8};
// The window takes the output in slices of this many bytes; the turn's time is checked between them.
constexpr std::size_t kSliceBytes = 32 * 1024;
// A run's first block, and any block begun while less than this waits.
constexpr std::size_t kSmallBlockBytes = 64 * 1024;
// Reading waits for room for at least one small read, unless nothing waits at all.
constexpr std::size_t kMinRoomBytes = 4096;

} // namespace

std::shared_ptr<OutputChannel> OutputChannel::Open(const std::shared_ptr<IOutputSink>& window, TextHandler onText,
                                                   std::size_t maxPendingBytes)
{
    std::shared_ptr<OutputChannel> channel(new OutputChannel(window, std::move(onText), maxPendingBytes));
    if (window && window->IsOpen()) {
        window->SetClosedHandler([weak = std::weak_ptr<OutputChannel>(channel)]() {
            if (const std::shared_ptr<OutputChannel> open = weak.lock()) {
                open->OnWindowClosed();
            }
        });
    } else {
        channel->OnWindowClosed();
    }
    return channel;
}

OutputChannel::OutputChannel(const std::shared_ptr<IOutputSink>& window, TextHandler onText,
                             std::size_t maxPendingBytes)
    : m_nMaxPendingBytes(maxPendingBytes), m_pWindow(window), m_onText(std::move(onText))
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
        if (m_pWindow && !m_closed.IsRaised()) {
            m_csSlice.truncate(0);
            m_decoder.DecodeAppend(data, size, m_csSlice);
            Hand(m_csSlice);
        }
        return IsWindowOpen();
    }
    while (size > 0) {
        char* target = nullptr;
        std::size_t room = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bWindowClosed) {
                return false;
            }
            if (m_blocks.empty() || m_blocks.back().nFilled == m_blocks.back().memory.Capacity()) {
                Block block = std::move(m_spare);
                if (block.memory.Data() == nullptr) {
                    block.memory = platform::BulkBlock(
                        m_nPendingBytes < kSmallBlockBytes ? kSmallBlockBytes : platform::BulkBlock::kHugeBytes);
                    if (block.memory.Data() == nullptr) {
                        throw std::bad_alloc();
                    }
                }
                block.nFilled = 0;
                m_blocks.push_back(std::move(block));
            }
            Block& last = m_blocks.back();
            target = last.memory.Data() + last.nFilled;
            room = last.memory.Capacity() - last.nFilled;
        }
        // Outside the lock: the window never reads beyond nFilled, nor removes the last block.
        const std::size_t count = std::min(room, size);
        std::memcpy(target, data, count);
        data += count;
        size -= count;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bWindowClosed) {
            return false;
        }
        m_blocks.back().nFilled += count;
        m_nPendingBytes += count;
        m_nPeakBytes = std::max(m_nPeakBytes, m_nPendingBytes);
        if (!m_bTurnPosted) {
            m_bTurnPosted = true;
            PostTurn();
        }
    }
    return true;
}

void OutputChannel::PutEnd()
{
    if (platform::IsUiThread()) {
        if (m_pWindow && !m_closed.IsRaised()) {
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

bool OutputChannel::AllDelivered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bWindowClosed || !m_pWindow || (m_nPendingBytes == 0 && !m_bTurnPosted);
}

void OutputChannel::WaitUntilDelivered()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this]() { return m_bWindowClosed || (m_nPendingBytes == 0 && !m_bTurnPosted); });
}

void OutputChannel::Detach()
{
    if (m_pWindow) {
        m_pWindow->SetClosedHandler({});
        m_pWindow.reset();
    }
    m_onText = nullptr;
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
        const char* slice = nullptr;
        std::size_t size = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_bWindowClosed || !m_pWindow) {
                EndTurn(lock);
                return;
            }
            // An emptied block before the last is done with: the runner's next block, or given back.
            while (m_blocks.size() > 1 && m_nTaken == m_blocks.front().nFilled) {
                if (m_spare.memory.Data() == nullptr) {
                    m_spare = std::move(m_blocks.front());
                }
                m_blocks.pop_front();
                m_nTaken = 0;
            }
            size = m_blocks.empty() ? 0 : std::min(kSliceBytes, m_blocks.front().nFilled - m_nTaken);
            if (size == 0) {
                if (!m_bEnded || m_bEndTaken) {
                    EndTurn(lock);
                    return;
                }
                // Everything has been taken and the output has ended: its incomplete last character, if any.
                m_bEndTaken = true;
                lock.unlock();
                Hand(m_decoder.Flush());
                lock.lock();
                EndTurn(lock);
                return;
            }
            slice = m_blocks.front().memory.Data() + m_nTaken;
            m_nTaken += size;
            m_nPendingBytes -= size;
            if (m_bReaderWaits) {
                m_changed.notify_all();
            }
        }
        m_csSlice.truncate(0);
        m_decoder.DecodeAppend(slice, size, m_csSlice);
        Hand(m_csSlice);
        if (IsWindowOpen() && std::chrono::steady_clock::now() >= turnEnd) {
            PostTurn(); // the next turn queues behind whatever else waits for the UI thread
            return;
        }
    }
}

void OutputChannel::EndTurn(std::unique_lock<std::mutex>& lock)
{
    m_bTurnPosted = false;
    lock.unlock();
    m_changed.notify_all();
}

void OutputChannel::Hand(QStringView text)
{
    if (text.isEmpty() || !m_pWindow) {
        return;
    }
    if (m_onText) {
        m_onText(text);
    }
    if (!m_pWindow->IsOpen()) {
        OnWindowClosed();
    }
}

void OutputChannel::OnWindowClosed()
{
    // Always on the UI thread. The waiting output is dropped; the last block stays, the runner may be
    // writing into it.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bWindowClosed = true;
        while (m_blocks.size() > 1) {
            m_blocks.pop_front();
        }
        m_spare = Block();
        m_nTaken = 0;
        m_nPendingBytes = 0;
    }
    m_changed.notify_all();
    m_closed.Raise();
}
