#pragma once

#include <QString>

namespace platform {

// The user's folder for temporary files, always ending in "/".
QString TempPath();

} // namespace platform
