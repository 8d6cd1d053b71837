#pragma once

#include "common/platform/WakeSignal.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

class IOutputSink;

// The texts on their way from a runner's thread to its output window. The runner puts each text it reads
// and goes on reading at once: the window takes the texts in order on the UI thread, as fast as it can,
// without the converter ever waiting for it. Only when more than a bound of text is waiting does Put wait
// for the window (so that a converter writing without end cannot fill the memory). The UI thread takes the
// texts in turns of a few milliseconds, so that the window answers its user between turns.
//
// Closing the window drops the waiting texts and raises Closed(), which wakes the runner's waits.
class OutputChannel : public std::enable_shared_from_this<OutputChannel>
{
public:
    // At most this much text (in memory, UTF-16) waits for a window before Put waits: 64 MiB, tens of
    // seconds of a window's work, far more than a converter's flood of progress or debug output; the window
    // keeps every line it shows anyway, so the bound only stops reading ahead without end.
    static constexpr std::size_t kDefaultMaxPendingBytes = std::size_t{64} * 1024 * 1024;

    // UI thread: sink may be null (no window: the channel is closed from the start).
    static std::shared_ptr<OutputChannel> Open(const std::shared_ptr<IOutputSink>& sink,
                                               std::size_t maxPendingBytes = kDefaultMaxPendingBytes);
    ~OutputChannel();

    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    // Runner's thread: queues a text. False once the window is known to be closed.
    bool Put(QString text);
    // UI thread: the window has taken every text put so far (or has closed, or was detached).
    bool AllDelivered() const;
    // UI thread: stops delivering and forgets the window; after this no call of the UI thread refers to it.
    void Detach();

    bool IsWindowOpen() const { return !m_closed.IsRaised(); }
    // A text that the window has taken had a completed line with "Error".
    bool HadErrorLine() const { return m_bErrorLine.load(); }
    // Raised when the window has closed.
    const platform::WakeSignal& Closed() const { return m_closed; }
    // The most text that was waiting at once (for the reader's bound).
    std::size_t PeakPendingBytes() const;

private:
    OutputChannel(const std::shared_ptr<IOutputSink>& sink, std::size_t maxPendingBytes);

    void Deliver(); // UI thread: one turn
    void OnWindowClosed();
    void PostTurn();

    const std::size_t m_nMaxPendingBytes;
    std::shared_ptr<IOutputSink> m_pSink; // used on the UI thread only
    platform::WakeSignal m_closed;
    std::atomic<bool> m_bErrorLine{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QString> m_texts;     // guarded by m_mutex
    std::size_t m_nPendingBytes = 0; // guarded by m_mutex
    std::size_t m_nPeakBytes = 0;    // guarded by m_mutex
    bool m_bTurnPosted = false;      // guarded by m_mutex: a turn is queued for the UI thread
    bool m_bWindowClosed = false;    // guarded by m_mutex
};
