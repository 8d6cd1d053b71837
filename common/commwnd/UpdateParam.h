#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// The parameter block that Kestrix hands its updater: 2364 bytes, little-endian, text fields as fixed arrays
// of UTF-16 code units holding a zero-terminated text with zeros after it.
struct UPDATE_PARAM
{
    static constexpr std::size_t kSize = 2364;

    std::int32_t bDebug = 0;        // nonzero: the updater shows its diagnostic boxes
    char16_t szFenstertitel[100]{}; // the title of the updater's dialog
    char16_t szCmdLine[260]{};      // how the updater restarts the main program
    char16_t szTestVersion[100]{};  // the main program's version "a,b,c,d" (may be empty)
    char16_t szTestModule[100]{};   // the name looked up in the update list
    char16_t szLoadModule[100]{};   // the name of the file to download
    char16_t szTempPath[260]{};     // the updater's folder, ending in the separator
    char16_t szZielPathFile[260]{}; // the main program file that the download replaces

    // The block as it travels, byte for byte.
    QByteArray ToBytes() const;
    // Reads a block; nullopt unless exactly kSize bytes. A text without terminator is cut at its field's end.
    static std::optional<UPDATE_PARAM> FromBytes(const QByteArray& bytes);
};

// Stores text in a field with its terminator; false, leaving the field empty, when it does not fit: a cut
// path would name another file.
template <std::size_t N> bool SetParamText(char16_t (&field)[N], const QString& text)
{
    for (char16_t& unit : field) {
        unit = 0;
    }
    if (static_cast<std::size_t>(text.size()) >= N) {
        return false;
    }
    for (qsizetype k = 0; k < text.size(); ++k) {
        field[k] = text.at(k).unicode();
    }
    return true;
}

// The text of a field, up to its terminator or its end.
template <std::size_t N> QString ParamText(const char16_t (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != 0) {
        ++length;
    }
    return QString::fromUtf16(field, static_cast<qsizetype>(length));
}
