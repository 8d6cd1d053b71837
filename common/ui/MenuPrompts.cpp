// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/MenuPrompts.h"

#include "common/platform/StringTable.h"

namespace ui {

int PromptIdFor(MenuItemKind kind, int nItemID)
{
    switch (kind) {
    case MenuItemKind::Closed:
        return kIdleMessageId;
    case MenuItemKind::Separator:
    case MenuItemKind::Popup:
        return 0;
    case MenuItemKind::Command:
        break;
    }
    // Sixteen window menu commands share one prompt: 0xF000 to 0xF00F give 0xEF00, 0xF010 gives
    // 0xEF01, and 0xF1EF gives 0xEF1E.
    if (nItemID >= kFirstSystemCommand && nItemID <= kLastSystemCommand) {
        return kFirstSystemPrompt + (nItemID - kFirstSystemCommand) / 16;
    }
    return nItemID;
}

std::optional<QString> PromptTextOf(int nID)
{
    // Id 0 stands for separators, pop-ups and items without an id.
    if (nID == 0 || !platform::HasString(nID)) {
        return std::nullopt;
    }
    return platform::PromptPart(platform::LoadString(nID));
}

} // namespace ui
