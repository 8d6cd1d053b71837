// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/ModuleVersion.h"

#include "common/platform/VersionRecord.h"

QString GetModuleVersionText()
{
    return platform::ReadVersionRecord(platform::OwnProgramFile());
}
