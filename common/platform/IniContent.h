// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// The bytes of a settings file in the INI layout ("[Section]" lines, then "key=value" lines) and what they
// say. CRLF, LF and a lone CR end a line; the last line needs no line end; a leading UTF-8 byte-order mark
// is no part of the first line. A key belongs to the first section of its name only, and there to its first
// line; sections and keys match without regard to case. Lines that are not understood are kept as they are.
//
// The keys are indexed on the first lookup, so that a lookup in a file of many megabytes costs no more than
// one in a small file. An object never changes after it was made and may be read from several threads.
class IniContent
{
public:
    IniContent() = default;
    explicit IniContent(QByteArray bytes);

    IniContent(const IniContent&) = delete;
    IniContent& operator=(const IniContent&) = delete;

    // The file's bytes, as they were given.
    const QByteArray& Bytes() const { return m_bytes; }

    // The value without surrounding blanks and without one pair of matching quotes around it; nothing when
    // the key is missing or a name is refused (see IsValidSection, IsValidKey).
    std::optional<QString> Value(QStringView section, QStringView key) const;
    // The decimal number at the start of the value (0 when it does not start with one); the default when
    // the key is missing.
    int GetInt(QStringView section, QStringView key, int defaultValue) const;
    QString GetString(QStringView section, QStringView key, const QString& defaultValue = QString()) const;

    // The bytes of the file with the key set to value: its line replaced, else a line added after the last
    // non-blank line of its section, else the section added at the end. Every line then ends in LF; the
    // byte-order mark stays. A CR, LF or NUL of the value is written as a blank; a value that reading would
    // change (surrounding blanks, matching quotes around it) is written in quotes. The names must be valid.
    QByteArray WithValue(QStringView section, QStringView key, const QString& value) const;

    // A name that the file can hold as one line and that reads back as itself: not empty, valid UTF-16, no
    // control characters, no surrounding blanks; a section name without "]", a key without "=" and not
    // starting with "[".
    static bool IsValidSection(QStringView section);
    static bool IsValidKey(QStringView key);

private:
    struct Line
    {
        qsizetype offset = 0;
        qsizetype length = 0;
    };
    struct Section
    {
        QString csName;
        std::size_t nHeaderLine = 0;
        std::size_t nEndLine = 0; // the next section's header line, or the number of lines
    };
    struct KeyEntry
    {
        std::size_t nHash = 0;
        std::size_t nLine = 0;
        std::size_t nSection = 0;
    };
    struct Location
    {
        std::optional<std::size_t> section; // index into m_sections
        std::optional<std::size_t> keyLine;
    };

    QByteArray LineBytes(std::size_t line) const;
    const std::vector<KeyEntry>& Index() const;
    Location Locate(QStringView section, QStringView key) const;

    QByteArray m_bytes;
    qsizetype m_nTextStart = 0; // after the byte-order mark
    std::vector<Line> m_lines;

    // Built on the first lookup.
    mutable std::once_flag m_indexed;
    mutable std::vector<Section> m_sections;             // the first section of each name, in file order
    mutable QHash<QString, std::size_t> m_sectionOfName; // folded name -> index into m_sections
    mutable std::vector<KeyEntry> m_keys;                // sorted by hash, then line
};

} // namespace platform
