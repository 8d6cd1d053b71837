// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileStream.h"

#include "main/profiles/CodecsDaten.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace {

// Appends each field in the order of the calls. Fields are little-endian and carry no padding or
// length, so the order of the calls is the whole layout of the stream.
class StreamWriter
{
public:
    void Int32(std::int32_t value) { Raw(qToLittleEndian(value)); }
    void UInt32(std::uint32_t value) { Raw(qToLittleEndian(value)); }
    void Byte(std::uint8_t value) { m_bytes.append(static_cast<char>(value)); }
    // The double is bit_cast to a 64-bit integer so that the byte-order swap works on its bit
    // pattern. The value itself is never converted.
    void Double(double value) { Raw(qToLittleEndian(std::bit_cast<std::uint64_t>(value))); }

    // Always writes all N code units, so each text field takes 2*N bytes whatever its length. From
    // the first terminator on, every unit is written as zero, and so is the last one. For example,
    // with N=4 and the field "ab\0x", the units written are a, b, 0, 0. A full array with no
    // terminator still ends in a zero.
    template <std::size_t N> void Text(const char16_t (&field)[N])
    {
        bool ended = false;
        for (std::size_t i = 0; i < N; ++i) {
            ended = ended || field[i] == u'\0' || i == N - 1;
            Raw(qToLittleEndian(static_cast<std::uint16_t>(ended ? 0 : field[i])));
        }
    }

    // Moves the buffer out, so call it once after the last field.
    QByteArray Take() { return std::move(m_bytes); }

private:
    // Copies the value's bytes as they lie in memory, so callers convert them to little-endian
    // first.
    template <typename T> void Raw(T value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    QByteArray m_bytes;
};

// Reads fixed-size fields in order; once the bytes run out every further read fails and leaves its
// field untouched.
class StreamReader
{
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit StreamReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool Ended() const { return m_ended; }

    // Reads the bits as unsigned and only then casts them to signed. On a failed read the field
    // keeps its value.
    void Int32(std::int32_t& field)
    {
        std::uint32_t raw = 0;
        if (Raw(raw)) {
            field = static_cast<std::int32_t>(raw);
        }
    }
    void UInt32(std::uint32_t& field) { Raw(field); }
    void Byte(std::uint8_t& field) { Raw(field); }
    void Double(double& field)
    {
        std::uint64_t raw = 0;
        if (Raw(raw)) {
            field = std::bit_cast<double>(raw);
        }
    }

    // Stops at the first failed read. The units not reached keep what the array held before.
    template <std::size_t N> void Text(char16_t (&field)[N])
    {
        for (std::size_t i = 0; i < N; ++i) {
            std::uint16_t unit = 0;
            if (!Raw(unit)) {
                break;
            }
            field[i] = unit;
        }
        // A stream whose text lacks a terminator must not make the record lack one.
        TerminateText(field);
    }

private:
    // Checking m_ended first makes the first failure final. For example, with 3 bytes left an
    // Int32 fails, and a Byte read after it fails too, although 1 byte would fit. Without this,
    // later fields could be filled from bytes that belong to an earlier one. m_pos only advances
    // after this check, so size() - m_pos never goes negative.
    template <typename T> bool Raw(T& field)
    {
        if (m_ended || m_bytes.size() - m_pos < static_cast<qsizetype>(sizeof(T))) {
            m_ended = true;
            return false;
        }
        T value;
        // memcpy reads from any byte offset, whatever the alignment of the data.
        std::memcpy(&value, m_bytes.data() + m_pos, sizeof value);
        m_pos += static_cast<qsizetype>(sizeof value);
        field = qFromLittleEndian(value);
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ended = false;
};

} // namespace

// The calls must stay in the same order as the reads in ParseProfile. A new field goes at the end,
// under a new kProfileVersion and a matching version branch in ParseProfile.
QByteArray SerializeProfile(const CODECS_DATEN& record)
{
    StreamWriter out;
    // The version comes first so that the reader knows which later fields the stream holds.
    out.Int32(kProfileVersion);
    out.Text(record.szName);
    out.Text(record.szCodec);
    out.Text(record.szExt);
    out.Int32(record.nDialog);
    out.Int32(record.nBreite);
    out.Int32(record.nHoehe);
    // The file keeps audio before video, audio rates before video rates and length before start.
    out.Int32(record.bAudio);
    out.Int32(record.bVideo);
    out.Int32(record.bProgressiv);
    out.Double(record.dAudioBitrate);
    out.Double(record.dSamplerate);
    out.Double(record.dBitrate);
    out.Double(record.dFramerate);
    out.Int32(record.nFrameanzahl);
    out.Int32(record.nLaenge);
    out.Int32(record.nStartposition);
    // The trailing version comments name the version that first holds each field.
    out.Int32(record.nLevel);   // version 2
    out.Int32(record.nFlags);   // version 3
    out.Int32(record.bSchnell); // version 4
    out.Byte(record.cAudioTyp); // version 5
    out.Int32(record.nModus);   // version 6
    out.Byte(record.cCRF);
    out.Byte(record.cQMin);
    out.Byte(record.cQMax);
    out.UInt32(record.crTransparent); // version 7
    out.Int32(record.bBildserie);
    out.Byte(record.cVideoCodec); // version 8
    out.Byte(record.cAudioCodec);
    return out.Take();
}

ProfileStreamResult ParseProfile(QByteArrayView bytes, CODECS_DATEN& record)
{
    // bIntern and the two list pointers are never in the stream, so they are always reset here.
    record.bIntern = 0;
    record.cAudioTyp = 1;
    record.nModus = 0;
    record.cCRF = 0;
    record.cQMin = 0;
    record.cQMax = 0;
    record.crTransparent = kColorGreen;
    record.bBildserie = 0;
    record.pVideoCodecs = nullptr;
    record.pAudioCodecs = nullptr;
    record.cVideoCodec = 0;
    record.cAudioCodec = 0;
    // Texts stay terminated even when the stream ends before them.
    TerminateText(record.szName);
    TerminateText(record.szCodec);
    TerminateText(record.szExt);

    // If the stream is shorter than 4 bytes, version stays 0. The stream is then read as version
    // 1, every read fails, and the result is EndedEarly.
    StreamReader in(bytes);
    std::int32_t version = 0;
    in.Int32(version);
    in.Text(record.szName);
    in.Text(record.szCodec);
    in.Text(record.szExt);
    in.Int32(record.nDialog);
    in.Int32(record.nBreite);
    in.Int32(record.nHoehe);
    in.Int32(record.bAudio);
    in.Int32(record.bVideo);
    in.Int32(record.bProgressiv);
    in.Double(record.dAudioBitrate);
    in.Double(record.dSamplerate);
    in.Double(record.dBitrate);
    in.Double(record.dFramerate);
    in.Int32(record.nFrameanzahl);
    in.Int32(record.nLaenge);
    in.Int32(record.nStartposition);

    // The else branches run only for old versions. If the version has the field but the stream
    // ends before it, the field keeps the caller's value. For example, a version-3 stream cut
    // after nStartposition leaves nLevel as it was, not 31.
    if (version >= 2) {
        in.Int32(record.nLevel);
    } else {
        record.nLevel = 31;
    }
    if (version >= 3) {
        in.Int32(record.nFlags);
    } else {
        record.nFlags = 0;
    }
    if (version >= 4) {
        in.Int32(record.bSchnell);
    } else {
        record.bSchnell = 0;
    }
    if (version >= 5) {
        in.Byte(record.cAudioTyp);
    }
    if (version >= 6) {
        in.Int32(record.nModus);
        in.Byte(record.cCRF);
        in.Byte(record.cQMin);
        in.Byte(record.cQMax);
    }
    if (version >= 7) {
        in.UInt32(record.crTransparent);
        in.Int32(record.bBildserie);
    }
    if (version >= 8) {
        in.Byte(record.cVideoCodec);
        in.Byte(record.cAudioCodec);
    }
    // m_ended is set only by a failed read, so a stream that ends exactly after the last field of
    // its version is Complete.
    return in.Ended() ? ProfileStreamResult::EndedEarly : ProfileStreamResult::Complete;
}
