#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The parameter block that the main program hands to the updater (message kind 1): 2364 bytes,
// little-endian. Each text field is a fixed array of UTF-16 code units holding a zero-terminated text;
// everything after the terminator is zero.
//
//   offset  bytes  field
//        0      4  bDebug          nonzero switches the updater's diagnostic boxes on
//        4    200  szFenstertitel  title of the updater's dialog
//      204    520  szCmdLine       command line that restarts the main program ("\"path\" args")
//      724    200  szTestVersion   the main program's version, "major,minor,build,revision" (may be empty)
//      924    200  szTestModule    name looked up in the update server's list
//     1124    200  szLoadModule    name of the file to download
//     1324    520  szTempPath      the updater's folder, ending in "/": where the download is stored
//     1844    520  szZielPathFile  the main program file that the download replaces
struct UPDATE_PARAM
{
    std::int32_t bDebug = 0;
    std::array<char16_t, 100> szFenstertitel{};
    std::array<char16_t, 260> szCmdLine{};
    std::array<char16_t, 100> szTestVersion{};
    std::array<char16_t, 100> szTestModule{};
    std::array<char16_t, 100> szLoadModule{};
    std::array<char16_t, 260> szTempPath{};
    std::array<char16_t, 260> szZielPathFile{};

    static constexpr std::size_t kSize = 2364;

    // The block as it travels: exactly kSize bytes, little-endian.
    QByteArray ToBytes() const;
    // Reads a block from its travelling form. Bytes beyond kSize are ignored; a shorter input leaves the
    // missing part zero. A text field without terminator is cut at its width.
    static UPDATE_PARAM FromBytes(const char* data, std::size_t size);
    static UPDATE_PARAM FromBytes(const QByteArray& bytes) { return FromBytes(bytes.constData(), bytes.size()); }

    bool operator==(const UPDATE_PARAM&) const = default;
};

static_assert(sizeof(UPDATE_PARAM) == UPDATE_PARAM::kSize);
static_assert(offsetof(UPDATE_PARAM, szFenstertitel) == 4);
static_assert(offsetof(UPDATE_PARAM, szCmdLine) == 204);
static_assert(offsetof(UPDATE_PARAM, szTestVersion) == 724);
static_assert(offsetof(UPDATE_PARAM, szTestModule) == 924);
static_assert(offsetof(UPDATE_PARAM, szLoadModule) == 1124);
static_assert(offsetof(UPDATE_PARAM, szTempPath) == 1324);
static_assert(offsetof(UPDATE_PARAM, szZielPathFile) == 1844);

// Writes text into a field with its terminator and zeroes the rest. A text that does not fit together
// with its terminator leaves the field unchanged and returns false: a cut path would name another file.
template <std::size_t N> bool SetParamText(std::array<char16_t, N>& field, const QString& text)
{
    if (static_cast<std::size_t>(text.size()) >= N) {
        return false;
    }
    field.fill(u'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        field[static_cast<std::size_t>(i)] = text[i].unicode();
    }
    return true;
}

// The text of a field: up to its terminator, or the whole width when it has none.
template <std::size_t N> QString ParamText(const std::array<char16_t, N>& field)
{
    std::size_t length = 0;
    while (length < N && field[length] != u'\0') {
        ++length;
    }
    return QString::fromUtf16(field.data(), static_cast<qsizetype>(length));
}
