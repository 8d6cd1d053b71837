// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LockHolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const QString& lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    int held[2] = {-1, -1};
    int release[2] = {-1, -1};
    // If either pipe fails, m_pid stays -1 and IsHolding reports false.
    if (pipe2(held, O_CLOEXEC) != 0 || pipe2(release, O_CLOEXEC) != 0) {
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        close(held[0]);
        close(release[1]);
        const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // flock with LOCK_EX blocks until the lock is free. The child then reports '1', or '0' if
        // open or flock failed.
        const char answer = fd >= 0 && flock(fd, LOCK_EX) == 0 ? '1' : '0';
        if (write(held[1], &answer, 1) != 1) {
            _exit(1);
        }
        char ignored = 0;
        // Reads until end of file, which comes when the parent closes its write end in Release or
        // ends. The child then exits, and the lock goes away with its descriptor.
        while (read(release[0], &ignored, 1) > 0) {
        }
        _exit(0);
    }
    close(held[1]);
    close(release[0]);
    m_nReleaseFd = release[1];
    char answer = '0';
    // A failed fork (pid -1) skips the read, so answered is false.
    const bool answered = pid > 0 && read(held[0], &answer, 1) == 1;
    close(held[0]);
    m_pid = pid;
    if (!answered || answer != '1') {
        // On any failure the child is reaped and both fields are reset, so IsHolding reports
        // false.
        Release();
    }
}

LockHolder::~LockHolder()
{
    Release();
}

void LockHolder::Release()
{
    if (m_nReleaseFd >= 0) {
        close(m_nReleaseFd);
        m_nReleaseFd = -1;
    }
    if (m_pid > 0) {
        // Waiting for the child means the lock is really released by the time Release returns.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}
