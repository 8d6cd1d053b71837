#include "updater/app/ZephyrelBuildSettings.h"

QString BuildDownloadUrl()
{
    return QStringLiteral(ZEPHYREL_DOWNLOAD_URL);
}

QString BuildTrustedKeys()
{
    return QStringLiteral(ZEPHYREL_TRUSTED_KEYS);
}
