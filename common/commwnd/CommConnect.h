// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/CommWindow.h"

#include <sys/types.h>

// Connects to a window's socket and makes sure that the listening process is the window's own process
// of this user (SO_PEERCRED), so that a stale socket name reused by another process never gets a message.
// Returns the connected descriptor (close-on-exec), or -1.
int ConnectToWindow(const CommWindow& window);

// The process and user on the other end of a connected Unix-domain socket; false when unknown.
bool PeerCredentials(int fd, pid_t& pid, uid_t& uid);
