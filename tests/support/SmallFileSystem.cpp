// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(const char* size)
{
    if (!m_dir.isValid()) {
        return;
    }
    m_csFolder = m_dir.filePath(QStringLiteral("mount"));
    QDir().mkdir(m_csFolder);
    // With the default size this gives "size=256k,mode=0700"; when the temporary folder or the
    // mount fails, m_bMounted stays false.
    const QByteArray options = QByteArray("size=") + size + ",mode=0700";
    m_bMounted = mount("tmpfs", QFile::encodeName(m_csFolder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_bMounted) {
        // MNT_DETACH lets the unmount go through even while files are still open; the temporary
        // folder is removed afterwards, when m_dir is destroyed.
        umount2(QFile::encodeName(m_csFolder).constData(), MNT_DETACH);
    }
}

bool SmallFileSystem::CanMount()
{
    // Mounts a 16k file system and drops it at once; the answer is only whether the mount worked.
    const SmallFileSystem probe("16k");
    return probe.IsMounted();
}

bool SmallFileSystem::FillUp()
{
    const QByteArray path = QFile::encodeName(m_csFolder + QStringLiteral("/.filler"));
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'f');
    bool full = false;
    // At most 2^20 blocks of 4096 bytes; only ENOSPC counts as full, so any other write error, or
    // every block fitting, returns false.
    for (int i = 0; i < 1 << 20 && !full; ++i) {
        if (write(fd, block.constData(), static_cast<std::size_t>(block.size())) < 0) {
            full = errno == ENOSPC;
            break;
        }
    }
    // The last partial block, byte by byte.
    while (full && write(fd, "f", 1) == 1) {
    }
    close(fd);
    return full;
}

void SmallFileSystem::RemoveFiller()
{
    unlink(QFile::encodeName(m_csFolder + QStringLiteral("/.filler")).constData());
}

bool SmallFileSystem::MakeReadOnly()
{
    // Remounts in place; the class offers no way back to writable.
    return mount(nullptr, QFile::encodeName(m_csFolder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
