#pragma once

namespace ui {

// Makes platform::ShowMessageBox show a real message box, with the active window as its owner.
void InstallQtMessageBox();

} // namespace ui
