// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Addresses fixed when the program is built (CMake cache settings).
namespace ui {

QString SupportEmailAddress();
QString WebPageAddress();
// The program file that this build's package installs (its package manager's); empty when no package does.
QString PackagedProgramFile();

} // namespace ui
