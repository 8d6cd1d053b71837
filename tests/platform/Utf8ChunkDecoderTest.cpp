// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/Utf8ChunkDecoder.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// "Größe 😀" with a zero-width no-break space (a byte-order mark) before the emoji: two-, two-, three- and
// four-byte characters; a chunk that begins with the mark must keep it.
const QByteArray kText = QByteArrayLiteral("Gr\xC3\xB6\xC3\x9F"
                                           "e \xEF\xBB\xBF\xF0\x9F\x98\x80!");

TEST(Utf8ChunkDecoder, EverySplitPointGivesTheSameText)
{
    // Every pair of cut points, empty chunks included, is tried, so cuts fall inside each two-,
    // three- and four-byte sequence and just after the byte-order mark; the decoder must carry
    // incomplete bytes into the next call.
    for (qsizetype first = 0; first <= kText.size(); ++first) {
        for (qsizetype second = first; second <= kText.size(); ++second) {
            Utf8ChunkDecoder decoder;
            QString text = decoder.Decode(kText.constData(), static_cast<std::size_t>(first));
            text += decoder.Decode(kText.constData() + first, static_cast<std::size_t>(second - first));
            text += decoder.Decode(kText.constData() + second, static_cast<std::size_t>(kText.size() - second));
            // Flush ends each run as a caller would at the end of input.
            text += decoder.Flush();
            EXPECT_EQ(text, QString::fromUtf8(kText)) << "split at " << first << " and " << second;
        }
    }
}

TEST(Utf8ChunkDecoder, TailsAndBrokenBytes)
{
    struct Case
    {
        QByteArray bytes;
        std::size_t tail;
    };
    // IncompleteUtf8Tail counts trailing bytes of a sequence whose lead byte promises more:
    // "a\xC3" gives 1 and the first two bytes of a three-byte sequence give 2; finished sequences,
    // stray continuation bytes and 0xFF give 0.
    const Case cases[] = {
        {QByteArrayLiteral("abc"), 0},          {QByteArrayLiteral("a\xC3"), 1},
        {QByteArrayLiteral("\xE2\x82"), 2},     {QByteArrayLiteral("\xE2\x82\xAC"), 0},
        {QByteArrayLiteral("\xF0\x9F\x98"), 3}, {QByteArrayLiteral("\x80\x80\x80"), 0},
        {QByteArrayLiteral("a\xFF"), 0},        {QByteArray(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IncompleteUtf8Tail(c.bytes.constData(), static_cast<std::size_t>(c.bytes.size())), c.tail)
            << c.bytes.toHex().constData();
    }

    Utf8ChunkDecoder decoder;
    // The held-back lead byte is not returned; the first Flush turns it into one replacement
    // character and the second finds nothing left.
    EXPECT_EQ(decoder.Decode("ok\xC3", 3), QStringLiteral("ok"));
    EXPECT_EQ(decoder.Flush(), QString(QChar::ReplacementCharacter)) << "a tail never completed is not lost";
    EXPECT_EQ(decoder.Flush(), QString());
}

} // namespace
