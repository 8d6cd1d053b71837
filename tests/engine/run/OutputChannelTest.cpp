// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputChannel.h"
#include "common/platform/UiThread.h"
#include "main/engine/run/OutputSink.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

// A window whose run keeps every text the channel hands on, as one text.
class RecordingSink : public IOutputSink
{
public:
    bool IsOpen() const override { return m_bOpen; }
    void SetTitle(const QString&) override {}
    void AppendLine(const QString&) override {}
    void ScrollToEnd() override {}
    void OutputEnded() override {}
    void RequestClose() override {}
    void SetClosedHandler(std::function<void()> onClosed) override { m_onClosed = std::move(onClosed); }

    void Close()
    {
        m_bOpen = false;
        if (m_onClosed) {
            m_onClosed();
        }
    }

    // What the channel hands on: the texts, in order.
    OutputChannel::TextHandler Taker()
    {
        return [this](QStringView text) {
            received += text;
            ++texts;
        };
    }

    QString received;
    int texts = 0;

private:
    bool m_bOpen = true;
    std::function<void()> m_onClosed;
};

// The whole output decoded at once, as the window must see it however it was cut.
QString DecodedWhole(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Two-, three- and four-byte characters and line ends of every kind, repeated to several megabytes: the
// characters straddle every border (the runner's reads, the window's slices, the small first block and the
// large ones after it). The output ends inside a character.
QByteArray ManyCharacters(int repeats)
{
    const QByteArray line = QByteArrayLiteral("Zeile \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80\r\n"
                                              "frame=  1 time=00:00:01.00\r");
    return line.repeated(repeats) + QByteArrayLiteral("Ende \xE2\x82");
}

class OutputChannelTest : public ::testing::Test
{
protected:
    // Runs work on a worker thread while the UI thread serves the channel, until the work and the delivery
    // are done.
    void RunWorker(const std::function<void()>& work)
    {
        std::atomic<bool> done{false};
        std::thread worker([&]() {
            work();
            done = true;
            platform::PostToUiThread([]() {});
        });
        EXPECT_TRUE(m_host.ProcessEventsUntil([&]() { return done.load(); }, 60000));
        worker.join();
    }

    HeadlessHost m_host;
    std::shared_ptr<RecordingSink> m_sink = std::make_shared<RecordingSink>();
};

TEST_F(OutputChannelTest, OutputPutInAnyPiecesArrivesAsItsTextInOrder)
{
    const QByteArray bytes = ManyCharacters(60000); // about 3.5 MB
    for (const qsizetype piece :
         {qsizetype{1}, qsizetype{7}, qsizetype{4095}, qsizetype{70000}, qsizetype{3} * 1024 * 1024}) {
        m_sink = std::make_shared<RecordingSink>();
        const std::shared_ptr<OutputChannel> channel = OutputChannel::Open(m_sink, m_sink->Taker());
        // Single bytes only for the start: enough to cut every character at each of its bytes.
        const qsizetype bytesInSmallPieces = piece < 100 ? 4096 : bytes.size();
        RunWorker([&]() {
            qsizetype at = 0;
            while (at < bytes.size()) {
                const qsizetype size = at < bytesInSmallPieces ? piece : 64 * 1024;
                const qsizetype count = std::min(size, bytes.size() - at);
                ASSERT_TRUE(channel->Put(bytes.constData() + at, static_cast<std::size_t>(count)));
                at += count;
            }
            channel->PutEnd();
            channel->WaitUntilDelivered();
        });
        EXPECT_EQ(m_sink->received, DecodedWhole(bytes)) << "pieces of " << piece;
        // The two bytes of the unfinished character are not lost: each shows as a replacement character.
        EXPECT_TRUE(m_sink->received.endsWith(QStringLiteral("Ende ") + QString(2, QChar::ReplacementCharacter)));
        channel->Detach();
    }
}

TEST_F(OutputChannelTest, WhileTheWindowIsBusyReadingStopsAtTheBoundAndGoesOnWhenItTakesTheOutput)
{
    constexpr std::size_t kBound = 100 * 1024;
    const QByteArray bytes = ManyCharacters(20000); // about 1.2 MB, many times the bound
    const std::shared_ptr<OutputChannel> channel = OutputChannel::Open(m_sink, m_sink->Taker(), kBound);
    std::atomic<std::size_t> put{0};
    std::atomic<bool> done{false};
    std::thread reader([&]() {
        while (put < static_cast<std::size_t>(bytes.size())) {
            const std::size_t room = channel->WaitForRoom(64 * 1024);
            ASSERT_GT(room, 0u);
            const std::size_t count = std::min(room, static_cast<std::size_t>(bytes.size()) - put);
            ASSERT_TRUE(channel->Put(bytes.constData() + put, count));
            put += count;
        }
        channel->PutEnd();
        channel->WaitUntilDelivered();
        done = true;
        platform::PostToUiThread([]() {});
    });
    // The UI thread serves nothing meanwhile: the reader reads ahead up to the bound, then waits.
    for (int k = 0; k < 1000 && put + 4096 <= kBound; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GT(put + 4096, kBound);
    EXPECT_LE(put.load(), kBound);

    EXPECT_TRUE(m_host.ProcessEventsUntil([&]() { return done.load(); }, 60000));
    reader.join();
    EXPECT_LE(channel->PeakPendingBytes(), kBound);
    EXPECT_EQ(m_sink->received, DecodedWhole(bytes));
    channel->Detach();
}

TEST_F(OutputChannelTest, ClosingTheWindowEndsTheReadersWaitForRoom)
{
    const std::shared_ptr<OutputChannel> channel = OutputChannel::Open(m_sink, m_sink->Taker(), 8 * 1024);
    const QByteArray bytes(8 * 1024, 'x');
    std::atomic<std::size_t> roomAfterClose{1};
    std::atomic<bool> putAfterClose{true};
    std::atomic<bool> done{false};
    std::thread reader([&]() {
        ASSERT_TRUE(channel->Put(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        roomAfterClose = channel->WaitForRoom(4096); // the window takes nothing: waits until it closes
        putAfterClose = channel->Put("y", 1);
        done = true;
        platform::PostToUiThread([]() {});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    m_sink->Close();
    EXPECT_TRUE(m_host.ProcessEventsUntil([&]() { return done.load(); }, 10000));
    reader.join();
    EXPECT_EQ(roomAfterClose.load(), 0u);
    EXPECT_FALSE(putAfterClose.load());
    EXPECT_FALSE(channel->IsWindowOpen());
    EXPECT_TRUE(m_sink->received.isEmpty()) << "the waiting output is dropped";
    channel->Detach();
}

} // namespace
