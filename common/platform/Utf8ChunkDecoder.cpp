#include "common/platform/Utf8ChunkDecoder.h"

#include <QStringDecoder>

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

// Qt's plain UTF-8 reading drops a byte-order mark at the start of each text; here a chunk may begin anywhere
// in the output, and a character there must not vanish only because a chunk began with it.
QString FromUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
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

QString Utf8ChunkDecoder::Decode(const char* data, std::size_t size)
{
    QByteArray bytes = m_tail;
    bytes.append(data, static_cast<qsizetype>(size));
    const std::size_t tail = IncompleteUtf8Tail(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    m_tail = bytes.right(static_cast<qsizetype>(tail));
    bytes.chop(static_cast<qsizetype>(tail));
    return FromUtf8(bytes);
}

QString Utf8ChunkDecoder::Flush()
{
    const QString rest = FromUtf8(m_tail);
    m_tail.clear();
    return rest;
}
