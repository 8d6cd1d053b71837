// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/CommFrame.h"

#include "common/commwnd/COPYDATASTRUCT.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace commframe {

// Builds the 14-byte header, then appends the name and the data. The name is cut to kMaxNameBytes
// bytes of UTF-8, so Parse accepts its length.
QByteArray Encode(std::uint32_t kind, const QString& senderName, const char* data, std::uint32_t size)
{
    const QByteArray name = senderName.toUtf8().left(static_cast<qsizetype>(kMaxNameBytes));
    QByteArray frame(static_cast<qsizetype>(kHeaderSize), '\0');
    qToLittleEndian<quint32>(kMagic, frame.data());
    qToLittleEndian<quint32>(kind, frame.data() + 4);
    qToLittleEndian<quint32>(size, frame.data() + 8);
    qToLittleEndian<quint16>(static_cast<quint16>(name.size()), frame.data() + 12);
    frame += name;
    if (size > 0 && data != nullptr) {
        frame.append(data, static_cast<qsizetype>(size));
    }
    return frame;
}

// Checks the bytes in the order they arrive, so a wrong magic is refused as soon as four bytes are
// there, not after the whole header. frame and consumed are written only on Complete.
ParseState Parse(const QByteArray& buffer, Frame& frame, std::size_t& consumed)
{
    const auto available = static_cast<std::size_t>(buffer.size());
    // The header is copied out first, so that it is read from storage of its own size.
    unsigned char header[kHeaderSize] = {};
    // Bytes past available stay zero, and none of them is read before the length checks below.
    std::memcpy(header, buffer.constData(), std::min(available, kHeaderSize));
    if (available < 4) {
        return ParseState::NeedMore;
    }
    if (qFromLittleEndian<quint32>(header) != kMagic) {
        return ParseState::Invalid;
    }
    if (available < kHeaderSize) {
        return ParseState::NeedMore;
    }
    const quint32 kind = qFromLittleEndian<quint32>(header + 4);
    const quint32 size = qFromLittleEndian<quint32>(header + 8);
    const quint16 nameBytes = qFromLittleEndian<quint16>(header + 12);
    // Both bounds are checked before total is formed. A frame that announces more than they allow
    // is refused at once instead of asking for more bytes.
    if (size > kMaxCopyDataSize || nameBytes > kMaxNameBytes) {
        return ParseState::Invalid;
    }
    // For a 27-byte name and 100 bytes of data, total is 14 + 27 + 100 = 141, the same length that
    // Encode produces.
    const std::size_t total = kHeaderSize + nameBytes + size;
    if (available < total) {
        return ParseState::NeedMore;
    }
    const QString name = QString::fromUtf8(buffer.constData() + kHeaderSize, nameBytes);
    // The name becomes part of a socket path when the receiver answers later: a plain name only.
    if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(u'\0')) || name == u"." || name == u"..") {
        return ParseState::Invalid;
    }
    frame.kind = kind;
    frame.csSenderName = name;
    // The data starts right after the name. consumed tells the caller how many bytes to drop
    // before the next frame.
    frame.data = buffer.mid(static_cast<qsizetype>(kHeaderSize + nameBytes), static_cast<qsizetype>(size));
    consumed = total;
    return ParseState::Complete;
}

} // namespace commframe
