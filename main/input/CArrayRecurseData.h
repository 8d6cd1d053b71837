// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// One file found in a dropped folder (or a dropped file itself): what a row of the input list is made of.
struct CRecurseData
{
    QString csPath;                  // full path
    std::int64_t nLastWriteTime = 0; // seconds since 1970-01-01 00:00 UTC; 0 when the file system has none
    std::uint64_t nSize = 0;         // bytes
};

// The entries of one listing, in listing order; owns them.
class CArrayRecurseData
{
public:
    void Add(CRecurseData entry) { m_entries.push_back(std::move(entry)); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const CRecurseData& At(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    void RemoveAll() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<CRecurseData> m_entries;
};

// Whether a name the file system gave as bytes is held exactly by a Qt string: it must be valid UTF-8, or
// the string would stand for other bytes and every later use (the converter's argument, the output name)
// would name another file.
bool IsExactFileName(const QByteArray& localName);

// The entry of one file, from the file system now; false when it no longer exists.
bool ReadRecurseData(const QByteArray& localPath, CRecurseData& entry);

// Appends one entry per file of the folder itself, in the order the file system lists them: "." and ".."
// and every subfolder are skipped (subfolders are not entered), and so are files that vanish meanwhile.
// A file whose name a Qt string cannot hold exactly is not listed but added to inexact. False when the
// folder cannot be listed; then nothing is added.
bool ListFolderFiles(const QByteArray& localFolder, CArrayRecurseData& entries, std::vector<QByteArray>* inexact);
