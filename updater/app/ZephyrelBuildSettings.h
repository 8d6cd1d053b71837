// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The updater's build settings: the update folder's address and the trusted public keys ("id=key;...").
// Each program file carries its own; they are compiled into the executable, not into a library.
QString BuildDownloadUrl();
QString BuildTrustedKeys();
