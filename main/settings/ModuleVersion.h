// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The running program's file version as "major,minor,build,revision" (for example "1,0,0,0"), read from
// the version record in its program file; empty when the file has none.
QString GetModuleVersionText();
