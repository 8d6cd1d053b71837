// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/ModuleVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleVersion, ATestProgramWithoutRecordHasNoVersionText)
{
    // This program is built without a version record, like a program file without version resource.
    EXPECT_EQ(GetModuleVersionText(), QString());
}

} // namespace
