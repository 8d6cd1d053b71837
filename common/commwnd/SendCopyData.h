// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/COPYDATASTRUCT.h"
#include "common/commwnd/CommWindow.h"

#include <QByteArray>

// Sends one message to a window and waits until its program has handled it, as a sent window message
// does; returns the receiver's result, or 0 when the message reached nobody (a null or vanished window, a
// listener that is not the window's process). senderName is the fixed name of the sending program's own
// window. Call it from a thread other than the one serving a window of this same process.
qint64 SendCopyData(const CommWindow& target, const QString& senderName, std::uint32_t kind, const QByteArray& data);
