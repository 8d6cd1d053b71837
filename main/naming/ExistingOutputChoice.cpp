// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/naming/ExistingOutputChoice.h"

#include "main/settings/AppSettings.h"

// This keeps a missing key reading as Ask, the same as an out-of-range value.
static_assert(settings::kExistingOutputs.defaultValue == static_cast<int>(ExistingOutputChoice::Ask));

ExistingOutputChoice ReadExistingOutputChoice()
{
    const int stored = ReadSetting(settings::kExistingOutputs);
    // The check relies on the enum values running without gaps from Ask (0) to Skip (3). A stored
    // 7 or -1 reads as Ask.
    if (stored < static_cast<int>(ExistingOutputChoice::Ask) || stored > static_cast<int>(ExistingOutputChoice::Skip)) {
        return ExistingOutputChoice::Ask;
    }
    return static_cast<ExistingOutputChoice>(stored);
}
