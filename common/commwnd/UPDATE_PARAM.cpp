#include "common/commwnd/UPDATE_PARAM.h"

#include <QtEndian>

#include <cstring>

namespace {

template <std::size_t N> void PutText(QByteArray& out, std::size_t offset, const std::array<char16_t, N>& field)
{
    for (std::size_t i = 0; i < N; ++i) {
        qToLittleEndian<quint16>(field[i], out.data() + offset + 2 * i);
    }
}

template <std::size_t N>
void GetText(const char* data, std::size_t size, std::size_t offset, std::array<char16_t, N>& field)
{
    for (std::size_t i = 0; i < N && offset + 2 * i + 2 <= size; ++i) {
        field[i] = qFromLittleEndian<quint16>(data + offset + 2 * i);
    }
}

} // namespace

QByteArray UPDATE_PARAM::ToBytes() const
{
    QByteArray out(static_cast<qsizetype>(kSize), '\0');
    qToLittleEndian<qint32>(bDebug, out.data());
    PutText(out, offsetof(UPDATE_PARAM, szFenstertitel), szFenstertitel);
    PutText(out, offsetof(UPDATE_PARAM, szCmdLine), szCmdLine);
    PutText(out, offsetof(UPDATE_PARAM, szTestVersion), szTestVersion);
    PutText(out, offsetof(UPDATE_PARAM, szTestModule), szTestModule);
    PutText(out, offsetof(UPDATE_PARAM, szLoadModule), szLoadModule);
    PutText(out, offsetof(UPDATE_PARAM, szTempPath), szTempPath);
    PutText(out, offsetof(UPDATE_PARAM, szZielPathFile), szZielPathFile);
    return out;
}

UPDATE_PARAM UPDATE_PARAM::FromBytes(const char* data, std::size_t size)
{
    UPDATE_PARAM param;
    if (data == nullptr) {
        return param;
    }
    if (size >= 4) {
        param.bDebug = qFromLittleEndian<qint32>(data);
    }
    GetText(data, size, offsetof(UPDATE_PARAM, szFenstertitel), param.szFenstertitel);
    GetText(data, size, offsetof(UPDATE_PARAM, szCmdLine), param.szCmdLine);
    GetText(data, size, offsetof(UPDATE_PARAM, szTestVersion), param.szTestVersion);
    GetText(data, size, offsetof(UPDATE_PARAM, szTestModule), param.szTestModule);
    GetText(data, size, offsetof(UPDATE_PARAM, szLoadModule), param.szLoadModule);
    GetText(data, size, offsetof(UPDATE_PARAM, szTempPath), param.szTempPath);
    GetText(data, size, offsetof(UPDATE_PARAM, szZielPathFile), param.szZielPathFile);
    return param;
}
