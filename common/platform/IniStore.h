#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// A settings file in the INI layout ("[Section]" lines, then "key=value" lines), read and written one
// value per call. Sections and keys match without regard to case. Every call is atomic against the others
// of this process; a write also holds an advisory lock (on a lock file beside the settings file) from its read
// to its rename, so that two programs writing at once never lose each other's keys. A write replaces the file
// in one rename, so a reader never sees half a file. Lines that are not understood are kept as they are, and
// a leading UTF-8 byte-order mark is skipped on reading and kept on writing.
//
// Only a regular file of at most 64 MiB is read; anything else at the path (a FIFO, a device, a folder) reads
// as defaults and is never written over.
class IniStore
{
public:
    explicit IniStore(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }

    // The decimal number at the start of the value (0 when it does not start with one); the default when
    // the key is missing.
    int GetInt(QStringView section, QStringView key, int defaultValue) const;
    // The value without surrounding blanks and without one pair of matching quotes around it.
    QString GetString(QStringView section, QStringView key, const QString& defaultValue = QString()) const;

    // A line break in a value would end the value and start another key, so each CR, LF or NUL of the value
    // is written as a blank. A value that reading would change (surrounding blanks, matching quotes around
    // it) is written in quotes, so it reads back as it was. Returns false when the file could not be written
    // or a name is refused (see IsValidName); reads with a refused name give the default.
    bool WriteInt(QStringView section, QStringView key, int value) const;
    bool WriteString(QStringView section, QStringView key, const QString& value) const;

    // A name that the file can hold as one line and that reads back as itself: not empty, valid UTF-16, no
    // control characters, no surrounding blanks; a section name without "]", a key without "=" and not
    // starting with "[".
    static bool IsValidSection(QStringView section);
    static bool IsValidKey(QStringView key);

private:
    QString m_path;
};

} // namespace platform
