/*
 * Returns the version text read from the version record of the program's own file.
 */
#include "app/ModuleVersion.h"

#include "platform/VersionRecord.h"

QString GetModuleVersionText()
{
    return platform::ReadVersionRecord(platform::OwnProgramFile());
}
