// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/UPDATE_PARAM.h"

#include "common/commwnd/COPYDATASTRUCT.h"

#include <QtEndian>

// The largest block is 12 + 4 * 7 + 2 * (4 * 99 + 16383 + 2 * 4095) = 49978 bytes.
static_assert(UPDATE_PARAM::kMaxSize <= kMaxCopyDataSize, "the longest block must fit one message");

namespace {

void PutU32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    out.append(bytes, 4);
}

// Writes the count, then the units with the low byte first, so a text of 5 units takes 4 + 10 = 14
// bytes. The length is not checked here; SetParamText keeps it within bounds.
template <std::size_t N> void PutText(QByteArray& out, const ParamTextField<N>& field)
{
    PutU32(out, static_cast<std::uint32_t>(field.text.size()));
    const qsizetype at = out.size();
    out.resize(at + 2 * field.text.size());
    for (qsizetype i = 0; i < field.text.size(); ++i) {
        qToLittleEndian<quint16>(field.text[i].unicode(), out.data() + at + 2 * i);
    }
}

// Reads the block front to back; every read checks what is left first.
class Reader
{
public:
    Reader(const char* data, std::size_t size) : m_data(data), m_size(size) {}

    // m_offset never passes m_size, so the subtraction cannot wrap.
    bool U32(std::uint32_t& value)
    {
        if (m_size - m_offset < 4) {
            return false;
        }
        value = qFromLittleEndian<quint32>(m_data + m_offset);
        m_offset += 4;
        return true;
    }

    template <std::size_t N> bool Text(ParamTextField<N>& field)
    {
        std::uint32_t units = 0;
        // The count is checked against the field's bound before anything is allocated. It is also
        // checked against the bytes left, halved, so 2 * units cannot overflow: with 5 bytes left
        // and a count of 3, 5 / 2 = 2 < 3, so the text is refused.
        if (!U32(units) || units > N || (m_size - m_offset) / 2 < units) {
            return false;
        }
        QString text(static_cast<qsizetype>(units), Qt::Uninitialized);
        for (std::uint32_t i = 0; i < units; ++i) {
            const char16_t unit = qFromLittleEndian<quint16>(m_data + m_offset + 2 * i);
            // A zero unit is refused, as in SetParamText, so a path that is read cannot be cut
            // short on its way to the system.
            if (unit == u'\0') {
                return false;
            }
            text[static_cast<qsizetype>(i)] = QChar(unit);
        }
        // The offset moves only after the whole text has been read.
        m_offset += 2 * static_cast<std::size_t>(units);
        field.text = text;
        return true;
    }

    // Bytes left over after the last text make the block Malformed.
    bool AtEnd() const { return m_offset == m_size; }

private:
    const char* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

} // namespace

// The field order here must match FromBytes exactly, because the format carries no field names.
QByteArray UPDATE_PARAM::ToBytes() const
{
    QByteArray out;
    PutU32(out, kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(bDebug));
    PutText(out, szFenstertitel);
    PutText(out, szCmdLine);
    PutText(out, szTestVersion);
    PutText(out, szTestModule);
    PutText(out, szLoadModule);
    PutText(out, szTempPath);
    PutText(out, szZielPathFile);
    return out;
}

// Magic and version decide UnknownRecord before any field is read, so a block of another kind or
// version is told apart from a damaged one.
UPDATE_PARAM::ReadResult UPDATE_PARAM::FromBytes(const char* data, std::size_t size, UPDATE_PARAM& param)
{
    // A null pointer reads as an empty block, which ends as Malformed at the first U32.
    if (data == nullptr) {
        size = 0;
    }
    Reader reader(data, size);
    std::uint32_t magic = 0;
    std::uint32_t version = 0;
    if (!reader.U32(magic)) {
        return ReadResult::Malformed;
    }
    if (magic != kMagic) {
        return ReadResult::UnknownRecord;
    }
    if (!reader.U32(version)) {
        return ReadResult::Malformed;
    }
    if (version != kVersion) {
        return ReadResult::UnknownRecord;
    }
    // Reads into a fresh block, so param keeps its old value on any failure.
    UPDATE_PARAM read;
    std::uint32_t debug = 0;
    const bool ok = reader.U32(debug) && reader.Text(read.szFenstertitel) && reader.Text(read.szCmdLine) &&
                    reader.Text(read.szTestVersion) && reader.Text(read.szTestModule) &&
                    reader.Text(read.szLoadModule) && reader.Text(read.szTempPath) &&
                    reader.Text(read.szZielPathFile) && reader.AtEnd();
    if (!ok) {
        return ReadResult::Malformed;
    }
    read.bDebug = static_cast<std::int32_t>(debug);
    param = read;
    return ReadResult::Ok;
}
