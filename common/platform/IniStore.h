// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/IniContent.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace platform {

// How a write into a settings file went.
struct IniWriteResult
{
    enum class Outcome {
        Written,
        NameRefused, // a section or key name that the file cannot hold (see IniContent::IsValidSection)
        NotAFile,    // something at the path that must not be read or written over (a FIFO, a folder, ...)
        Locked,      // another program held the write lock past the patience
        Failed,      // the system refused the write; nError says why
    };
    Outcome outcome = Outcome::Written;
    int nError = 0; // the system error code of Failed

    bool Ok() const { return outcome == Outcome::Written; }
};

// A settings file in the INI layout (see IniContent), read and written one value per call. Every call is
// atomic against the others of this process; a write also holds an advisory lock (on a lock file beside the
// settings file) from its read to its rename, so that two programs writing at once never lose each other's
// keys. A write replaces the file in one rename, so a reader never sees half a file, and a write that fails
// on the way (a full disk) leaves the old file as it was.
//
// The file is read once and kept in memory for the process; it is read again only when its stamp (see
// FileStamp) shows that it changed on disk, so a large file costs one read, not one per value.
//
// Only a regular file of at most 64 MiB is read; anything else at the path (a FIFO, a device, a folder) reads
// as defaults and is never written over.
class IniStore
{
public:
    explicit IniStore(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }

    // The whole file as it is now, to read several values of one moment with one look at the file.
    std::shared_ptr<const IniContent> Read() const;

    // The decimal number at the start of the value (0 when it does not start with one); the default when
    // the key is missing.
    int GetInt(QStringView section, QStringView key, int defaultValue) const;
    // The value without surrounding blanks and without one pair of matching quotes around it.
    QString GetString(QStringView section, QStringView key, const QString& defaultValue = QString()) const;

    // Sets one value (see IniContent::WithValue for how it is written). Reads with a refused name give the
    // default.
    IniWriteResult Write(QStringView section, QStringView key, const QString& value) const;
    // The same; false when the file could not be written or a name is refused.
    bool WriteInt(QStringView section, QStringView key, int value) const;
    bool WriteString(QStringView section, QStringView key, const QString& value) const;

    static bool IsValidSection(QStringView section) { return IniContent::IsValidSection(section); }
    static bool IsValidKey(QStringView key) { return IniContent::IsValidKey(key); }

private:
    QString m_path;
};

} // namespace platform
