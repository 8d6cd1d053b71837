// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A small file system of its own (tmpfs) in a temporary folder, for tests that need a file system in a
// particular state; only where the test may mount (root). Unmounted at the end.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const char* size = "256k");
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    static bool CanMount();

    bool IsMounted() const { return m_bMounted; }
    QString Folder() const { return m_csFolder; }

    // Fills every free block with a file of its own; RemoveFiller frees them again.
    bool FillUp();
    void RemoveFiller();
    // Makes the whole file system read-only.
    bool MakeReadOnly();

private:
    QTemporaryDir m_dir;
    QString m_csFolder;
    bool m_bMounted = false;
};
