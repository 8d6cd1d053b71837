#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// A settings file in the INI layout ("[Section]" lines, then "key=value" lines), read and written one
// value per call. Sections and keys match without regard to case; every call is atomic against the others
// of this process, and a write replaces the file in one rename, so a reader never sees half a file.
// Lines that are not understood are kept as they are.
class IniStore
{
public:
    explicit IniStore(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }

    // The decimal number at the start of the value (0 when it does not start with one); the default when
    // the key is missing.
    int GetInt(QStringView section, QStringView key, int defaultValue) const;
    QString GetString(QStringView section, QStringView key, const QString& defaultValue = QString()) const;

    // A line break in a value would end the value and start another key, so each CR, LF or NUL of the value
    // is written as a blank. Returns false when the file could not be written.
    bool WriteInt(QStringView section, QStringView key, int value) const;
    bool WriteString(QStringView section, QStringView key, const QString& value) const;

private:
    QString m_path;
};

} // namespace platform
