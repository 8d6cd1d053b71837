// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/SmallFileSystem.h"

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <optional>
#include <vector>

// A folder where writing fails part way, as on a full disk. Two kinds: a small file system of its own that is
// filled up to the last block (when this machine lets a test mount one, as root can), and the process's file
// size limit, which fails every write past its first bytes in any folder.
class FullDisk
{
public:
    enum class Kind { FilledFileSystem, FileSizeLimit };

    // The kinds this machine can make; the file size limit always.
    static std::vector<Kind> Kinds();
    static const char* Name(Kind kind);

    explicit FullDisk(Kind kind);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool IsValid() const { return m_bValid; }
    // Where the files of the test go; they may be written freely until Fill().
    QString Folder() const { return m_csFolder; }

    // From now on a write of more than a few bytes fails.
    void Fill();
    // Writing works again.
    void Free();

private:
    QTemporaryDir m_dir;
    std::optional<SmallFileSystem> m_fileSystem;
    QString m_csFolder;
    bool m_bValid = false;
    std::optional<struct rlimit> m_oldLimit;
    void (*m_oldHandler)(int) = nullptr;
};
