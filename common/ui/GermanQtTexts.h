// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Both programs speak German whatever the desktop's language: Qt's own texts (the edit fields' context
// menus, the file and colour choosers) follow them through Qt's German translation of its base module.
// Call once after the application object exists. False when that translation is not installed; Qt then
// keeps its English texts.
bool InstallGermanQtTexts();

} // namespace ui
