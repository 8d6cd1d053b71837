// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Makes platform::ShowMessageBox show a real message box, with the active window as its owner.
void InstallQtMessageBox();

} // namespace ui
