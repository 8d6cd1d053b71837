// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainResources.h"

#include "resources/dialogs/MainDialogTemplates.h"

namespace {

// Lists every dialog template declared in MainDialogTemplates.h, twelve in all. Taking the address
// of a namespace-scope object is a constant expression, so this array is filled before any dynamic
// initialization runs.
const ui::DialogTemplate* const kDialogs[] = {&kAboutDialog,         &kMainDialog,          &kCodecsClassicPanel,
                                              &kCodecsVp8Panel,      &kCodecsExtendedPanel, &kCodecsRenamePanel,
                                              &kOutputDialog,        &kStartDialog,         &kFfmpegPage,
                                              &kKorrekturzeitDialog, &kDateinamePage,       &kAusfuehrungPage};
const ui::MenuTemplate* const kMenus[] = {&kMainMenu};

} // namespace

// Both arrays have static storage, so the returned tables may refer to them for the program's
// whole life.
ui::ResourceTables MainResourceTables()
{
    return ui::ResourceTables{kDialogs, kMenus};
}
