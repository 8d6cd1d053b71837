// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/Utf8ChunkDecoder.h"

#include <algorithm>

namespace {

// The length of the sequence that a lead byte starts; 0 for a continuation byte, 1 for ASCII and bytes that
// can never start a sequence (they decode to one replacement character on their own).
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC0) {
        return 0;
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    if (lead < 0xF8) {
        return 4;
    }
    return 1;
}

} // namespace

std::size_t IncompleteUtf8Tail(const char* data, std::size_t size)
{
    // A sequence is at most four bytes long, so its lead byte is among the last three of an incomplete tail.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(data[size - back]));
        if (length == 0) {
            continue;
        }
        return length > back ? back : 0;
    }
    return 0;
}

// Stateless: every call decodes its bytes on their own, the tails are kept here. Qt's plain UTF-8 reading
// drops a byte-order mark at the start of each text; here a chunk may begin anywhere in the output, and a
// character there must not vanish only because a chunk began with it.
Utf8ChunkDecoder::Utf8ChunkDecoder()
    : m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{}

void Utf8ChunkDecoder::DecodeAppend(const char* data, std::size_t size, QString& out)
{
    if (m_nTail > 0) {
        // Rare (a chunk ended inside a character): the tail and the new chunk are decoded as one.
        m_joined.assign(m_tail.begin(), m_tail.begin() + static_cast<std::ptrdiff_t>(m_nTail));
        m_joined.insert(m_joined.end(), data, data + size);
        data = m_joined.data();
        size = m_joined.size();
    }
    m_nTail = IncompleteUtf8Tail(data, size);
    std::copy(data + size - m_nTail, data + size, m_tail.begin());
    AppendDecoded(data, size - m_nTail, out);
}

QString Utf8ChunkDecoder::Decode(const char* data, std::size_t size)
{
    QString text;
    DecodeAppend(data, size, text);
    return text;
}

QString Utf8ChunkDecoder::Flush()
{
    QString rest;
    AppendDecoded(m_tail.data(), m_nTail, rest);
    m_nTail = 0;
    return rest;
}

void Utf8ChunkDecoder::AppendDecoded(const char* data, std::size_t size, QString& out)
{
    if (size == 0) {
        return;
    }
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const qsizetype before = out.size();
    out.resize(before + m_decoder.requiredSpace(bytes.size()));
    QChar* const end = m_decoder.appendToBuffer(out.data() + before, bytes);
    out.truncate(end - out.constData());
}
