// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Puts a copy of source in the place of target without ever leaving target half written (the platform's
// atomic replacement: a temporary file in target's folder, flushed, given target's mode, renamed over it).
// When sha256 is given, source must have that hash at this moment, else target stays as it was. Returns 0
// on success, else the system's error number.
int InstallFileCopy(const QString& source, const QString& target, const QByteArray& sha256 = QByteArray());
