#include "common/platform/TempPath.h"

#include <QDir>

namespace platform {

QString TempPath()
{
    QString path = QDir::tempPath();
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    return path;
}

} // namespace platform
