/*
 * Converts the fixed 2364-byte parameter block to and from bytes. bDebug becomes four
 * little-endian bytes, then each char16_t array follows in full, two bytes per unit with the low
 * byte first: 4 + 2 * (100 + 260 + 100 + 100 + 100 + 260 + 260) = 2364. ToBytes and FromBytes walk
 * the fields in the same order. FromBytes accepts only exactly kSize bytes, which is what lets the
 * read helpers index without checks of their own.
 */
#include "common/commwnd/UpdateParam.h"

namespace {

void PutInt32(QByteArray& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((bits >> shift) & 0xFF));
    }
}

// Writes every unit of the array, including the zeros after the terminator, so each field keeps a
// fixed size.
template <std::size_t N> void PutText(QByteArray& out, const char16_t (&field)[N])
{
    for (char16_t unit : field) {
        out.append(static_cast<char>(unit & 0xFF));
        out.append(static_cast<char>(unit >> 8));
    }
}

std::int32_t GetInt32(const QByteArray& in, std::size_t& offset)
{
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        // offset moves forward with each byte, ready for the next field.
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[static_cast<qsizetype>(offset++)])) << (8 * k);
    }
    return static_cast<std::int32_t>(bits);
}

template <std::size_t N> void GetText(const QByteArray& in, std::size_t& offset, char16_t (&field)[N])
{
    for (char16_t& unit : field) {
        const auto low = static_cast<unsigned char>(in[static_cast<qsizetype>(offset++)]);
        const auto high = static_cast<unsigned char>(in[static_cast<qsizetype>(offset++)]);
        unit = static_cast<char16_t>(low | (high << 8));
    }
    // A field with no terminator loses its last unit: 100 letters in szFenstertitel read back as
    // 99.
    field[N - 1] = 0; // a text without terminator ends at its field
}

} // namespace

QByteArray UPDATE_PARAM::ToBytes() const
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(kSize));
    PutInt32(out, bDebug);
    PutText(out, szFenstertitel);
    PutText(out, szCmdLine);
    PutText(out, szTestVersion);
    PutText(out, szTestModule);
    PutText(out, szLoadModule);
    PutText(out, szTempPath);
    PutText(out, szZielPathFile);
    return out;
}

std::optional<UPDATE_PARAM> UPDATE_PARAM::FromBytes(const QByteArray& bytes)
{
    if (static_cast<std::size_t>(bytes.size()) != kSize) {
        return std::nullopt;
    }
    UPDATE_PARAM param;
    std::size_t offset = 0;
    param.bDebug = GetInt32(bytes, offset);
    GetText(bytes, offset, param.szFenstertitel);
    GetText(bytes, offset, param.szCmdLine);
    GetText(bytes, offset, param.szTestVersion);
    GetText(bytes, offset, param.szTestModule);
    GetText(bytes, offset, param.szLoadModule);
    GetText(bytes, offset, param.szTempPath);
    GetText(bytes, offset, param.szZielPathFile);
    return param;
}
