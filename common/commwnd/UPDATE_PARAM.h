// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// One text field of the parameter block: a text of at most MaxUnits UTF-16 code units, without terminator.
template <std::size_t MaxUnits> struct ParamTextField
{
    static constexpr std::size_t kMaxUnits = MaxUnits;
    QString text;

    bool operator==(const ParamTextField&) const = default;
};

// The parameter block that the main program hands to the updater (message kind 1). It travels
// little-endian as a header that names the record and its version, then the fields in this order:
//
//   bytes  field
//       4  magic "KXUP"
//       4  version (kVersion)
//       4  bDebug          nonzero switches the updater's diagnostic boxes on
//   then seven texts, each a 32-bit count of UTF-16 code units followed by those units (no terminator):
//          szFenstertitel  title of the updater's dialog                                  up to 99 units
//          szCmdLine       command line that restarts the main program ("\"path\" args")  up to 16383 units
//          szTestVersion   the main program's version, "major,minor,build,revision"       up to 99 units
//          szTestModule    name looked up in the update server's list                     up to 99 units
//          szLoadModule    name of the file to download                                   up to 99 units
//          szTempPath      the updater's folder, ending in "/": where the download is stored up to 4095 units
//          szZielPathFile  the main program file that the download replaces                up to 4095 units
//
// A path takes whatever the system allows (PATH_MAX bytes with the terminator; a path never has more UTF-16
// units than UTF-8 bytes), so a program installed deep in a folder tree can still be updated. Every count
// is bounded, so that a broken or hostile block can never make its receiver allocate more than that.
struct UPDATE_PARAM
{
    static constexpr std::size_t kShortTextUnits = 99;
    static constexpr std::size_t kPathUnits = 4095;
    static constexpr std::size_t kCmdLineUnits = 4 * 4096 - 1;

    std::int32_t bDebug = 0;
    ParamTextField<kShortTextUnits> szFenstertitel;
    ParamTextField<kCmdLineUnits> szCmdLine;
    ParamTextField<kShortTextUnits> szTestVersion;
    ParamTextField<kShortTextUnits> szTestModule;
    ParamTextField<kShortTextUnits> szLoadModule;
    ParamTextField<kPathUnits> szTempPath;
    ParamTextField<kPathUnits> szZielPathFile;

    static constexpr std::uint32_t kMagic = 0x5055584B; // "KXUP"
    static constexpr std::uint32_t kVersion = 2;        // 1 was the fixed block of 2364 bytes
    static constexpr std::size_t kHeaderSize = 12;      // magic, version, bDebug
    static constexpr std::size_t kTextCount = 7;
    // The longest block a sender can make.
    static constexpr std::size_t kMaxSize =
        kHeaderSize + 4 * kTextCount + 2 * (4 * kShortTextUnits + kCmdLineUnits + 2 * kPathUnits);

    enum class ReadResult {
        Ok,
        UnknownRecord, // not this record, or a version this program does not know
        Malformed,     // this record and version, but cut short, too long or with a count past its bound
    };

    // The block as it travels.
    QByteArray ToBytes() const;
    // Reads a block from its travelling form into param, which is changed only when the result is Ok. Never
    // reads past size.
    static ReadResult FromBytes(const char* data, std::size_t size, UPDATE_PARAM& param);
    static ReadResult FromBytes(const QByteArray& bytes, UPDATE_PARAM& param)
    {
        return FromBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()), param);
    }

    bool operator==(const UPDATE_PARAM&) const = default;
};

// Sets a field's text. A text longer than the field allows, or one holding a zero (which would cut a path
// into another path on the way to the system), leaves the field unchanged and returns false: a cut path
// would name another file.
template <std::size_t N> bool SetParamText(ParamTextField<N>& field, const QString& text)
{
    if (static_cast<std::size_t>(text.size()) > N || text.contains(QChar(u'\0'))) {
        return false;
    }
    field.text = text;
    return true;
}

// The text of a field.
template <std::size_t N> QString ParamText(const ParamTextField<N>& field)
{
    return field.text;
}
