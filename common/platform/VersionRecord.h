// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The version record of a program file (an ELF note "Kestrix" in section .note.kestrix.version) as
// "major,minor,build,revision"; empty when the file cannot be read or carries no record.
QString ReadVersionRecord(const QString& programFile);

// The running program's own file.
QString OwnProgramFile();

} // namespace platform
