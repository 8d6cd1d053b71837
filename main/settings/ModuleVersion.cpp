#include "main/settings/ModuleVersion.h"

#include "common/platform/VersionRecord.h"

QString GetModuleVersionText()
{
    return platform::ReadVersionRecord(platform::OwnProgramFile());
}
