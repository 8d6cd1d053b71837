#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// Turns the console bytes of a run into text chunk by chunk. A chunk may end inside a multi-byte character:
// its incomplete tail is kept and completed by the next chunk, so no character is ever split into two
// replacement characters. Bytes that are not UTF-8 become U+FFFD.
class Utf8ChunkDecoder
{
public:
    QString Decode(const char* data, std::size_t size);
    // The end of the output: a tail that was never completed, as replacement text (empty when there is none).
    QString Flush();

private:
    QByteArray m_tail;
};

// The number of bytes at the end of data that begin a UTF-8 character without completing it (0 to 3).
std::size_t IncompleteUtf8Tail(const char* data, std::size_t size);
