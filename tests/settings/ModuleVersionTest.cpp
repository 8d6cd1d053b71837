#include "main/settings/ModuleVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleVersion, ATestProgramWithoutRecordHasNoVersionText)
{
    // This program is built without a version record, like a program file without version resource.
    EXPECT_EQ(GetModuleVersionText(), QString());
}

} // namespace
