// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/types.h>

// A second process that takes the exclusive advisory lock (flock) on a file and holds it until Release() or
// the end of this object, as another program writing the same settings file would.
class LockHolder
{
public:
    explicit LockHolder(const QString& lockPath);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // The other process has the lock.
    bool IsHolding() const { return m_pid > 0; }
    void Release();

private:
    pid_t m_pid = -1;
    int m_nReleaseFd = -1; // closing it tells the other process to end
};
