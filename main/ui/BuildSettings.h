#pragma once

#include <QString>

// Addresses fixed when the program is built (CMake cache settings).
namespace ui {

QString SupportEmailAddress();
QString WebPageAddress();

} // namespace ui
