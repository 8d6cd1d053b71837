// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

// While it lives, the process cannot open any new file descriptor (open fails with EMFILE): what still works
// then needs no file access. The limit on open descriptors is lowered to the lowest free one.
class NoFreeDescriptors
{
public:
    NoFreeDescriptors();
    ~NoFreeDescriptors();
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

    bool IsActive() const { return m_bActive; }

private:
    struct rlimit m_oldLimit
    {};
    bool m_bActive = false;
};
