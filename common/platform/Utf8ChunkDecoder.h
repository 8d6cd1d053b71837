// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstddef>
#include <vector>

// Turns the console bytes of a run into text chunk by chunk. A chunk may end inside a multi-byte character:
// its incomplete tail is kept and completed by the next chunk, so no character is ever split into two
// replacement characters. Bytes that are not UTF-8 become U+FFFD.
class Utf8ChunkDecoder
{
public:
    Utf8ChunkDecoder();

    // Appends the text of the next chunk to out, in out's own memory where it has room: a reader that
    // empties and reuses one text allocates nothing per chunk.
    void DecodeAppend(const char* data, std::size_t size, QString& out);
    QString Decode(const char* data, std::size_t size);
    // The end of the output: a tail that was never completed, as replacement text (empty when there is none).
    QString Flush();

private:
    void AppendDecoded(const char* data, std::size_t size, QString& out);

    QStringDecoder m_decoder;
    std::array<char, 3> m_tail{};
    std::size_t m_nTail = 0;
    std::vector<char> m_joined; // the tail and the chunk that completes it
};

// The number of bytes at the end of data that begin a UTF-8 character without completing it (0 to 3).
std::size_t IncompleteUtf8Tail(const char* data, std::size_t size);
