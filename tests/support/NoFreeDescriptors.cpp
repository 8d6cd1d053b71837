// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/NoFreeDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

NoFreeDescriptors::NoFreeDescriptors()
{
    if (getrlimit(RLIMIT_NOFILE, &m_oldLimit) != 0) {
        return;
    }
    // A new descriptor always takes the lowest free number, so every number below this one is in use.
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowestFree < 0) {
        return;
    }
    close(lowestFree);
    struct rlimit none = m_oldLimit;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    m_bActive = setrlimit(RLIMIT_NOFILE, &none) == 0;
}

NoFreeDescriptors::~NoFreeDescriptors()
{
    if (m_bActive) {
        setrlimit(RLIMIT_NOFILE, &m_oldLimit);
    }
}
