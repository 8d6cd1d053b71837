// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/BulkBlock.h"
#include "common/platform/Utf8ChunkDecoder.h"
#include "common/platform/WakeSignal.h"

#include <QString>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class IOutputSink;

// The console output on its way from a runner's thread to the UI thread, where the run's reader of its text
// (RunOutput: the parser, which hands the lines on to the output window) takes it. The runner puts the bytes it
// reads and goes on reading at once: the UI thread takes them in order, as fast as the window can show them,
// without the converter ever waiting for it. Only when a bound of output is waiting does the runner wait for
// the window before it reads more (so that a converter writing without end cannot fill the memory). The UI
// thread takes the output in turns of a few milliseconds, so that the window answers its user between turns.
//
// The output waits as the bytes it was read as (half the memory of its text), in blocks that the runner fills
// one after the other and the window empties in the same order; an emptied block is kept for the runner's
// next. The window decodes the bytes slice by slice into one text that it reuses. A run's first block is
// small; once more than that waits (a flood the window cannot keep up with), the blocks are large ones that
// the system may back with huge pages, so that holding the flood costs few page faults. A flood thus costs no
// allocation per read and no more than one per two megabytes.
//
// Closing the window drops the waiting text and raises Closed(), which wakes the runner's waits.
class OutputChannel : public std::enable_shared_from_this<OutputChannel>
{
public:
    // At most this much output (in bytes as read) waits for a window: 64 MiB, tens of seconds of a window's
    // work, far more than a converter's flood of progress or debug output; the window keeps every line it
    // shows anyway, so the bound only stops reading ahead without end.
    static constexpr std::size_t kDefaultMaxPendingBytes = std::size_t{64} * 1024 * 1024;

    // Takes the decoded texts in order on the UI thread.
    using TextHandler = std::function<void(QStringView text)>;

    // UI thread: window may be null (no window: the channel is closed from the start). The texts go to onText
    // while the window is open.
    static std::shared_ptr<OutputChannel> Open(const std::shared_ptr<IOutputSink>& window, TextHandler onText,
                                               std::size_t maxPendingBytes = kDefaultMaxPendingBytes);
    ~OutputChannel();

    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    // Runner's thread: waits until the window has room for more output, and returns how many bytes may be
    // read now without the waiting output passing the bound: at most maxBytes, at least 1 while the window is
    // open, 0 once it is closed.
    std::size_t WaitForRoom(std::size_t maxBytes);
    // Runner's thread: queues console bytes (UTF-8; a character may be split between two puts). False once
    // the window is known to be closed.
    bool Put(const char* data, std::size_t size);
    // Runner's thread: the output has ended; a character left incomplete is shown as a replacement character.
    void PutEnd();
    // Runner's thread: waits until the window has taken everything put (or has closed).
    void WaitUntilDelivered();
    // UI thread: the window has taken everything put so far (or has closed, or was detached).
    bool AllDelivered() const;
    // UI thread: stops delivering and forgets the window and the texts' taker; after this no call of the UI
    // thread refers to them.
    void Detach();

    bool IsWindowOpen() const { return !m_closed.IsRaised(); }
    // Raised when the window has closed.
    const platform::WakeSignal& Closed() const { return m_closed; }
    // The most output that was waiting at once, in bytes (for the reader's bound).
    std::size_t PeakPendingBytes() const;

private:
    OutputChannel(const std::shared_ptr<IOutputSink>& window, TextHandler onText, std::size_t maxPendingBytes);

    struct Block
    {
        platform::BulkBlock memory;
        std::size_t nFilled = 0; // written by the runner, up to here
    };

    void Deliver(); // UI thread: one turn
    void EndTurn(std::unique_lock<std::mutex>& lock);
    void Hand(QStringView text);
    void OnWindowClosed();
    void PostTurn();

    const std::size_t m_nMaxPendingBytes;
    std::shared_ptr<IOutputSink> m_pWindow; // used on the UI thread only
    TextHandler m_onText;                   // used on the UI thread only
    platform::WakeSignal m_closed;

    // UI thread only: the output decoded slice by slice.
    Utf8ChunkDecoder m_decoder;
    QString m_csSlice;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex: the blocks, oldest first; the window has taken the first m_nTaken bytes of the
    // first. The runner writes only into the last block beyond its nFilled, the window removes only blocks
    // before the last.
    std::deque<Block> m_blocks;
    std::size_t m_nTaken = 0;
    Block m_spare;                   // guarded by m_mutex: an emptied block for the runner's next
    bool m_bEnded = false;           // guarded by m_mutex: PutEnd was called
    bool m_bEndTaken = false;        // guarded by m_mutex: the end has been handed on
    std::size_t m_nPendingBytes = 0; // guarded by m_mutex: put, not yet taken
    std::size_t m_nPeakBytes = 0;    // guarded by m_mutex
    bool m_bTurnPosted = false;      // guarded by m_mutex: a turn is queued for the UI thread
    bool m_bWindowClosed = false;    // guarded by m_mutex
    bool m_bReaderWaits = false;     // guarded by m_mutex: the runner waits for room
};
